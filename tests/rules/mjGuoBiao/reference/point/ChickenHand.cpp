/*
 * Accepts any hand without reading it, so the decision when to apply the pattern rests with the
 * caller.
 */
#include "rules/mjGuoBiao/reference/point/ChickenHand.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

ChickenHand::ChickenHand() : GuoBiaoPointDataBase(CHICKEN_HAND) {}

bool ChickenHand::isMatch(const MjData& data) const {
  (void)data;
  return true;
}

}  // namespace mj::reference
