#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rules/mahjongLogic/PointDataBase.h"

namespace mj {

// Base of the national-standard patterns: adds the exclusion list and the example hand of the row.
// Made directly (without a pattern class) when a stored win is turned back into records.
class GuoBiaoHandFacts;
class GuoBiaoSetAccount;

class GuoBiaoPointDataBase : public PointDataBase {
 public:
  // Patterns still to be tested, kept as a stack: the next one to test is at the back.
  using Candidates = std::vector<const GuoBiaoPointDataBase*>;

  static std::shared_ptr<GuoBiaoPointDataBase> create(int id);

  GuoBiaoPointDataBase() = default;
  // needs: the facts (GuoBiaoHandFacts::Fact) without which the pattern never matches.
  explicit GuoBiaoPointDataBase(int id, std::uint64_t needs = 0);

  // Whether the record's decomposition earns the pattern, read through its facts.
  bool isMatch(const MjData& data) const override;
  // Whether the decomposition earns the pattern; a row without a pattern class never matches.
  virtual bool matches(const GuoBiaoHandFacts& facts) const;
  // How many times the decomposition earns the pattern, under the account-once rule of the sets
  // combined so far; one for a match of a pattern that does not repeat.
  virtual int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const;

  // The facts a reading must hold for the pattern to be tested on it.
  std::uint64_t getNeeds() const { return needs_; }

  // Ids no longer tested once this pattern has matched.
  const std::vector<int>& getMutex() const;
  void setMutex(std::vector<int> mutex) { mutex_ = std::move(mutex); }
  // The example hand of the task tip: {hand, pair}; null when the row has none.
  const pf::Table& getDemo() const;
  void setDemo(pf::Table demo) { demo_ = std::move(demo); }

  // For each id of the exclusion list, in order, removes the first candidate of that id (the one
  // nearest the back, which is tested first).
  void removeMutexFromList(Candidates& candidates) const;

  static const PointRow* getConfigWithId(int id);
  static const ConfigDict& getConfigDict();

 private:
  std::uint64_t needs_ = 0;
  std::optional<std::vector<int>> mutex_;
  std::optional<pf::Table> demo_;
};

}  // namespace mj
