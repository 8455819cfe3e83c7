#include "rules/mjGuoBiao/point/OutsideHand.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

OutsideHand::OutsideHand() : GuoBiaoPointDataBase(OUTSIDE_HAND) {}

bool OutsideHand::isMatch(const MjData& data) const {
  return data.getIsOutsideHand();
}

}  // namespace mj
