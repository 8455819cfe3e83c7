/*
 * Matches without reading the data, so as the last hand pattern tried it catches whatever the
 * others refuse.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJAllChows.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJAllChows::GYZJAllChows() : GuiYangZhuoJiPointDataBase(GYZJ_ALL_CHOWS) {}

bool GYZJAllChows::isMatch(const MjData&) const {
  return true;
}

}  // namespace mj
