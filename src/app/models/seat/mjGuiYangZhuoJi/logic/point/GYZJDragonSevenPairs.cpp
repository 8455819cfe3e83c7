/*
 * Asks for getIsSevenPairs and a four count above zero, so a hand that matches here also passes
 * the GYZJSevenPairs test.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJDragonSevenPairs.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJDragonSevenPairs::GYZJDragonSevenPairs() : GuiYangZhuoJiPointDataBase(GYZJ_DRAGON_SEVEN_PAIRS) {}

bool GYZJDragonSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getFourCount() > 0;
}

}  // namespace mj
