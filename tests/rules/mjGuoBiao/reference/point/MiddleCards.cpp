/*
 * Passes a hand only when isMiddle holds across its groups, so one group touching 3 or 7 rejects
 * it.
 */
#include "rules/mjGuoBiao/reference/point/MiddleCards.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

MiddleCards::MiddleCards() : GuoBiaoPointDataBase(MIDDLE_CARDS) {}

bool MiddleCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isMiddle(); });
}

}  // namespace mj::reference
