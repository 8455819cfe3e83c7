/*
 * Accepts a hand of exactly five groups when containFive holds for each of them.
 */
#include "rules/mjGuoBiao/point/AllFives.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

AllFives::AllFives() : GuoBiaoPointDataBase(ALL_FIVES, GuoBiaoHandFacts::kFiveGroups | GuoBiaoHandFacts::kEveryFive) {}

bool AllFives::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  // Four sets and a pair make five groups; seven pairs make seven and fail on the count.
  return facts.groups().size() == 5 && R::everyGroup(facts, [](auto& g) { return g.containFive(); });
}

}  // namespace mj
