/*
 * Accepts exactly five groups when isGreen holds for each one.
 */
#include "rules/mjGuoBiao/point/AllGreen.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

AllGreen::AllGreen() : GuoBiaoPointDataBase(ALL_GREEN, GuoBiaoHandFacts::kFiveGroups | GuoBiaoHandFacts::kEveryGreen) {}

bool AllGreen::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  // Seven pairs give seven groups, so they fail on the count before any colour is looked at.
  return facts.groups().size() == 5 && R::everyGroup(facts, [](auto& g) { return g.isGreen(); });
}

}  // namespace mj
