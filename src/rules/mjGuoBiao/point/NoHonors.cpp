/*
 * Recognises a hand without honours by checking the type of each group's card; a group that has no
 * single card to show passes the test.
 */
#include "rules/mjGuoBiao/point/NoHonors.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

NoHonors::NoHonors() : GuoBiaoPointDataBase(NO_HONORS, GuoBiaoHandFacts::kGroups) {}

bool NoHonors::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return !g.hasCard() || g.card().getType() != kZiType; });
}

}  // namespace mj
