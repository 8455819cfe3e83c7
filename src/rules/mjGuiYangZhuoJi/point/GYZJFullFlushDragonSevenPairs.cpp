/*
 * The strictest hand pattern, tried first: it needs seven pairs, one suit and a four of a kind
 * together, and is worth 39 points.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJFullFlushDragonSevenPairs.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJFullFlushDragonSevenPairs::GYZJFullFlushDragonSevenPairs() : GuiYangZhuoJiPointDataBase(GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS) {}

bool GYZJFullFlushDragonSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getIsFullFlush() && data.getFourCount() > 0;
}

}  // namespace mj
