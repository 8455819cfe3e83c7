/*
 * Matches without reading the hand, so the GYZJ_ALL_CHOWS pattern holds even where no other
 * pattern does.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJAllChows.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJAllChows::GYZJAllChows() : GuiYangZhuoJiPointDataBase(GYZJ_ALL_CHOWS) {}

bool GYZJAllChows::isMatch(const MjData&) const {
  return true;
}

}  // namespace mj
