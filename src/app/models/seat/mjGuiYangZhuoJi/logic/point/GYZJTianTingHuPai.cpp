/*
 * Reads a fact that it takes from GuiYangZhuoJiMjData rather than from MjData, so it casts first;
 * data of another type makes the cast null and the answer false.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJTianTingHuPai.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"

namespace mj {

GYZJTianTingHuPai::GYZJTianTingHuPai() : GuiYangZhuoJiPointDataBase(GYZJ_TIAN_TING_HU_PAI) {}

bool GYZJTianTingHuPai::isMatch(const MjData& data) const {
  const auto* facts = dynamic_cast<const GuiYangZhuoJiMjData*>(&data);
  return facts && facts->getIsTianTiHuPai();
}

}  // namespace mj
