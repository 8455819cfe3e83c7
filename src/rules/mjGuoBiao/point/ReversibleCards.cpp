/*
 * Asks each group of the hand whether it is reversible and matches when everyGroup finds that all
 * are, so one failing group denies the pattern.
 */
#include "rules/mjGuoBiao/point/ReversibleCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

ReversibleCards::ReversibleCards() : GuoBiaoPointDataBase(REVERSIBLE_CARDS, GuoBiaoHandFacts::kEveryReversible) {}

bool ReversibleCards::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return g.isReversible(); });
}

}  // namespace mj
