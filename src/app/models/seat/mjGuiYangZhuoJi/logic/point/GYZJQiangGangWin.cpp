/*
 * Matches GYZJ_QIANG_GANG_WIN on getIsRobbingGangs, a fact that readCircumstances records when the
 * last action is kMingGang.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJQiangGangWin.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJQiangGangWin::GYZJQiangGangWin() : GuiYangZhuoJiPointDataBase(GYZJ_QIANG_GANG_WIN) {}

bool GYZJQiangGangWin::isMatch(const MjData& data) const {
  return data.getIsRobbingGangs();
}

}  // namespace mj
