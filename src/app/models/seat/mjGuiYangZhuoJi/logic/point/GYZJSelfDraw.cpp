/*
 * Matches GYZJ_SELF_DRAW on getIsSelfDraw, which is recorded when the winner's uid equals the uid
 * the tile came from.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJSelfDraw.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJSelfDraw::GYZJSelfDraw() : GuiYangZhuoJiPointDataBase(GYZJ_SELF_DRAW) {}

bool GYZJSelfDraw::isMatch(const MjData& data) const {
  return data.getIsSelfDraw();
}

}  // namespace mj
