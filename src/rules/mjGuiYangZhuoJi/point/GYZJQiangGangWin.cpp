/*
 * Reads the flag set when the last action was a kong; its row is worth 0, but its id selects the
 * combined row.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJQiangGangWin.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJQiangGangWin::GYZJQiangGangWin() : GuiYangZhuoJiPointDataBase(GYZJ_QIANG_GANG_WIN) {}

bool GYZJQiangGangWin::isMatch(const MjData& data) const {
  return data.getIsRobbingGangs();
}

}  // namespace mj
