/*
 * Runs the isUpperFour test over the groups through everyGroup; a single group outside the range
 * makes the whole hand fail.
 */
#include "rules/mjGuoBiao/point/UpperFour.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

UpperFour::UpperFour() : GuoBiaoPointDataBase(UPPER_FOUR, GuoBiaoHandFacts::kEveryUpperFour) {}

bool UpperFour::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return g.isUpperFour(); });
}

}  // namespace mj
