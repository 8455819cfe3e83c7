/*
 * Needs seven pairs, one suit and a four count of at least one together, so a matching hand also
 * passes the GYZJDragonSevenPairs and GYZJFullFlushSevenPairs tests.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJFullFlushDragonSevenPairs.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJFullFlushDragonSevenPairs::GYZJFullFlushDragonSevenPairs() : GuiYangZhuoJiPointDataBase(GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS) {}

bool GYZJFullFlushDragonSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getIsFullFlush() && data.getFourCount() > 0;
}

}  // namespace mj
