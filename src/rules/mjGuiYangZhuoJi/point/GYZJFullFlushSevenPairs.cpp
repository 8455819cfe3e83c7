/*
 * Does not look for a four of a kind, because 2012 is tried earlier and has already taken such
 * hands.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJFullFlushSevenPairs.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJFullFlushSevenPairs::GYZJFullFlushSevenPairs() : GuiYangZhuoJiPointDataBase(GYZJ_FULL_FLUSH_SEVEN_PAIRS) {}

bool GYZJFullFlushSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getIsFullFlush();
}

}  // namespace mj
