/*
 * Accepts exactly five groups, each represented by an honour tile.
 */
#include "rules/mjGuoBiao/point/AllHonors.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

AllHonors::AllHonors() : GuoBiaoPointDataBase(ALL_HONORS, GuoBiaoHandFacts::kFiveGroups | GuoBiaoHandFacts::kOutside) {}

bool AllHonors::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  // One tile speaks for its group: a ke or pair repeats it, and no chow is built of honours.
  // hasCard must come before card().
  return facts.groups().size() == 5 &&
         R::everyGroup(facts, [](auto& g) { return g.hasCard() && g.card().isHonorCard(); });
}

}  // namespace mj
