/*
 * Needs seven pairs and one suit but does not read the four count, so hands with a tile held four
 * times match too.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJFullFlushSevenPairs.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJFullFlushSevenPairs::GYZJFullFlushSevenPairs() : GuiYangZhuoJiPointDataBase(GYZJ_FULL_FLUSH_SEVEN_PAIRS) {}

bool GYZJFullFlushSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getIsFullFlush();
}

}  // namespace mj
