/*
 * Recognises an outside hand from the flag MjData supplies; the tiles are not examined again in
 * this rule.
 */
#include "app/models/seat/mjGuoBiao/logic/point/OutsideHand.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

OutsideHand::OutsideHand() : GuoBiaoPointDataBase(OUTSIDE_HAND) {}

bool OutsideHand::isMatch(const MjData& data) const {
  return data.getIsOutsideHand();
}

}  // namespace mj
