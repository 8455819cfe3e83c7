#include "rules/mjGuoBiao/point/SelfDraw.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

SelfDraw::SelfDraw() : GuoBiaoPointDataBase(SELF_DRAW) {}

bool SelfDraw::isMatch(const MjData& data) const {
  return data.getIsSelfDraw();
}

}  // namespace mj
