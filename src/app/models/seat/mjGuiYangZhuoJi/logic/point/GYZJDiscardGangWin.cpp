/*
 * Matches GYZJ_DISCARD_GANG_WIN on a fact that readCircumstances records from the win action,
 * unless the last action was kMingGang.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJDiscardGangWin.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJDiscardGangWin::GYZJDiscardGangWin() : GuiYangZhuoJiPointDataBase(GYZJ_DISCARD_GANG_WIN) {}

bool GYZJDiscardGangWin::isMatch(const MjData& data) const {
  return data.getIsDiscardGangWin();
}

}  // namespace mj
