/*
 * Joins the tests of GYZJAllKes and GYZJFullFlush, so a hand that matches here passes both of
 * those as well.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJFullFlushKes.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJFullFlushKes::GYZJFullFlushKes() : GuiYangZhuoJiPointDataBase(GYZJ_FULL_FLUSH_KES) {}

bool GYZJFullFlushKes::isMatch(const MjData& data) const {
  return data.getIsAllKes() && data.getIsFullFlush();
}

}  // namespace mj
