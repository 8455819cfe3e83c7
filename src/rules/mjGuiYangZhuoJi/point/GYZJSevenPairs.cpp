/*
 * Tests for seven pairs alone; the one-suit and four-of-a-kind forms are tried earlier under
 * higher ids.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJSevenPairs.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJSevenPairs::GYZJSevenPairs() : GuiYangZhuoJiPointDataBase(GYZJ_SEVEN_PAIRS) {}

bool GYZJSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs();
}

}  // namespace mj
