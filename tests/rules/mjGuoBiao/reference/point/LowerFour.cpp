/*
 * Passes a hand only when isLowerFour holds across its groups, so one group reaching 5 or above
 * rejects it.
 */
#include "rules/mjGuoBiao/reference/point/LowerFour.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

LowerFour::LowerFour() : GuoBiaoPointDataBase(LOWER_FOUR) {}

bool LowerFour::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isLowerFour(); });
}

}  // namespace mj::reference
