/*
 * Needs both seven pairs and at least one four of a kind; a one-suit hand of this shape is taken
 * earlier by 2012.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJDragonSevenPairs.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJDragonSevenPairs::GYZJDragonSevenPairs() : GuiYangZhuoJiPointDataBase(GYZJ_DRAGON_SEVEN_PAIRS) {}

bool GYZJDragonSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getFourCount() > 0;
}

}  // namespace mj
