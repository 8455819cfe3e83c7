/*
 * Matches GYZJ_ALL_KES when the hand data, holding the grouping under test, answers true to
 * getIsAllKes.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJAllKes.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJAllKes::GYZJAllKes() : GuiYangZhuoJiPointDataBase(GYZJ_ALL_KES) {}

bool GYZJAllKes::isMatch(const MjData& data) const {
  return data.getIsAllKes();
}

}  // namespace mj
