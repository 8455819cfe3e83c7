/*
 * Scores a self-drawn win from MjData's flag, so the result does not depend on the hand's shape.
 */
#include "app/models/seat/mjGuoBiao/logic/point/SelfDraw.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

SelfDraw::SelfDraw() : GuoBiaoPointDataBase(SELF_DRAW) {}

bool SelfDraw::isMatch(const MjData& data) const {
  return data.getIsSelfDraw();
}

}  // namespace mj
