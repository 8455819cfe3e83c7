/*
 * Matches GYZJ_FULL_FLUSH on getIsFullFlush alone, so the hands of GYZJFullFlushKes and
 * GYZJFullFlushSevenPairs pass this test too.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJFullFlush.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJFullFlush::GYZJFullFlush() : GuiYangZhuoJiPointDataBase(GYZJ_FULL_FLUSH) {}

bool GYZJFullFlush::isMatch(const MjData& data) const {
  return data.getIsFullFlush();
}

}  // namespace mj
