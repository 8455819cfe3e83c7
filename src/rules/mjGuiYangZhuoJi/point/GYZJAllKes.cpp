/*
 * Tests for pungs alone; the scorer tries 2008 earlier, so one-suit hands do not get this far.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJAllKes.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJAllKes::GYZJAllKes() : GuiYangZhuoJiPointDataBase(GYZJ_ALL_KES) {}

bool GYZJAllKes::isMatch(const MjData& data) const {
  return data.getIsAllKes();
}

}  // namespace mj
