#pragma once
#include <bitset>
#include <vector>

#include "rules/mahjongLogic/PointIdConfig.h"

#include "rules/mahjongLogic/MjCalculate.h"

namespace mj::reference {

class GuoBiaoPointDataBase;

// Finds the national-standard patterns of one decomposition: tests the patterns in id order, each
// match striking its exclusions from those not yet tested and counting as often as the hand holds
// it under the account-once rule, then adds one card hog per tile held four times outside a kong
// (unless a match excludes it), and the chicken hand when nothing matched.
class GuoBiaoMjCalculate : public MjCalculate {
 public:
  std::shared_ptr<PointDataBase> getPointDataWithName(const std::string& className) const override;
  std::shared_ptr<PointDataBase> getPointDataWithId(int id) const override;
  std::optional<PointDataList> calulate(const MjData* data) const override;
  int calulateAllPoint(const PointDataList* list) const override;

 private:
  using IdSet = std::bitset<kPointIdCount + 1>;
  struct Candidate {
    std::shared_ptr<GuoBiaoPointDataBase> pattern;
    IdSet mutex;
  };
  // The patterns to test in id order, and the two that are added after them.
  struct Table {
    std::vector<Candidate> candidates;
    std::shared_ptr<GuoBiaoPointDataBase> hog;
    std::shared_ptr<GuoBiaoPointDataBase> chicken;
  };

  std::shared_ptr<GuoBiaoPointDataBase> makePattern(int id) const;
  const Table& getTable() const;
};

}  // namespace mj::reference
