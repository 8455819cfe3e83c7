/*
 * Reads the self-draw fact; its row adds 0 points, but its id selects the combined row.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJSelfDraw.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJSelfDraw::GYZJSelfDraw() : GuiYangZhuoJiPointDataBase(GYZJ_SELF_DRAW) {}

bool GYZJSelfDraw::isMatch(const MjData& data) const {
  return data.getIsSelfDraw();
}

}  // namespace mj
