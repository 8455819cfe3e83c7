/*
 * Asks each group whether it lies in the upper range and matches only if all do, so one lower
 * group is enough to fail.
 */
#include "rules/mjGuoBiao/point/UpperCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

UpperCards::UpperCards() : GuoBiaoPointDataBase(UPPER_CARDS, GuoBiaoHandFacts::kEveryUpper) {}

bool UpperCards::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return g.isUpper(); });
}

}  // namespace mj
