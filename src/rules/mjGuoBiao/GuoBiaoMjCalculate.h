#pragma once
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/mahjongLogic/PointIdConfig.h"

#include "rules/mahjongLogic/MjCalculate.h"
#include "rules/mjGuoBiao/GuoBiaoFactList.h"

namespace mj {

class GuoBiaoHandFacts;
class GuoBiaoPointDataBase;

// Finds the national-standard patterns of one decomposition: tests the patterns in id order, each
// match striking its exclusions from those not yet tested and counting as often as the hand holds
// it under the account-once rule, then adds one card hog per tile held four times outside a kong
// (unless a match excludes it), and the chicken hand when nothing matched.
class GuoBiaoMjCalculate : public MjCalculate {
 public:
  // The patterns one decomposition earns, as ids in the order found, and their total.
  struct Score {
    GuoBiaoFactList<std::uint8_t, 64> ids;
    int total = 0;
  };

  std::shared_ptr<PointDataBase> getPointDataWithName(const std::string& className) const override;
  std::shared_ptr<PointDataBase> getPointDataWithId(int id) const override;
  std::optional<PointDataList> calulate(const MjData* data) const override;
  int calulateAllPoint(const PointDataList* list) const override;

  // The score of one decomposition, without making a list.
  Score score(const GuoBiaoHandFacts& facts) const;
  // The pattern list of a score: the shared pattern object of each id.
  PointDataList toList(const Score& score) const;

 private:
  using IdSet = std::bitset<kPointIdCount + 1>;
  // A pattern to test, with what the loop asks of it kept beside it.
  struct Candidate {
    const GuoBiaoPointDataBase* pattern;
    std::uint64_t needs;
    std::size_t id;
    IdSet mutex;
  };
  // The patterns to test in id order, the two that are added after them, and every pattern by id.
  struct Table {
    std::vector<Candidate> candidates;
    std::shared_ptr<GuoBiaoPointDataBase> hog;
    std::shared_ptr<GuoBiaoPointDataBase> chicken;
    std::array<std::shared_ptr<GuoBiaoPointDataBase>, kPointIdCount + 1> byId;
  };

  std::shared_ptr<GuoBiaoPointDataBase> makePattern(int id) const;
  const Table& getTable() const;
  static void add(Score& score, const GuoBiaoPointDataBase& pattern, int times);
};

}  // namespace mj
