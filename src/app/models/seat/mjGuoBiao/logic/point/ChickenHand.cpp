/*
 * Accepts any hand without reading it, so the caller has to decide when this point applies.
 */
#include "app/models/seat/mjGuoBiao/logic/point/ChickenHand.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

ChickenHand::ChickenHand() : GuoBiaoPointDataBase(CHICKEN_HAND) {}

bool ChickenHand::isMatch(const MjData& data) const {
  (void)data;
  return true;
}

}  // namespace mj
