/*
 * Returns the self-draw flag of MjData, the same flag that MeldedHand requires to be false.
 */
#include "rules/mjGuoBiao/reference/point/SelfDraw.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

SelfDraw::SelfDraw() : GuoBiaoPointDataBase(SELF_DRAW) {}

bool SelfDraw::isMatch(const MjData& data) const {
  return data.getIsSelfDraw();
}

}  // namespace mj::reference
