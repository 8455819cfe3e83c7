#include "rules/mjGuoBiao/point/ChickenHand.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ChickenHand::ChickenHand() : GuoBiaoPointDataBase(CHICKEN_HAND) {}

bool ChickenHand::isMatch(const MjData& data) const {
  (void)data;
  return true;
}

}  // namespace mj
