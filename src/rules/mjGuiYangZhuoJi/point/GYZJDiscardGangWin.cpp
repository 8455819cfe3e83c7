/*
 * Reads the flag set from the win action; its row is worth 0, but its id selects the combined row.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJDiscardGangWin.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJDiscardGangWin::GYZJDiscardGangWin() : GuiYangZhuoJiPointDataBase(GYZJ_DISCARD_GANG_WIN) {}

bool GYZJDiscardGangWin::isMatch(const MjData& data) const {
  return data.getIsDiscardGangWin();
}

}  // namespace mj
