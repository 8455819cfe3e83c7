/*
 * Returns the outside-hand verdict already held by MjData, so the groups are not walked again
 * here.
 */
#include "rules/mjGuoBiao/reference/point/OutsideHand.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

OutsideHand::OutsideHand() : GuoBiaoPointDataBase(OUTSIDE_HAND) {}

bool OutsideHand::isMatch(const MjData& data) const {
  return data.getIsOutsideHand();
}

}  // namespace mj::reference
