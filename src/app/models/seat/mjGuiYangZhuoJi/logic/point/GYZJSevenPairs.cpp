/*
 * Matches on getIsSevenPairs alone, so the hands of GYZJDragonSevenPairs and
 * GYZJFullFlushSevenPairs pass this test too.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJSevenPairs.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJSevenPairs::GYZJSevenPairs() : GuiYangZhuoJiPointDataBase(GYZJ_SEVEN_PAIRS) {}

bool GYZJSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs();
}

}  // namespace mj
