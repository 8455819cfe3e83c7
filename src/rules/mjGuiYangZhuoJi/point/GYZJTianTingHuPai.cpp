/*
 * Matches when the win facts carry the heavenly-ready flag, which adds 13 points.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJTianTingHuPai.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJTianTingHuPai::GYZJTianTingHuPai() : GuiYangZhuoJiPointDataBase(GYZJ_TIAN_TING_HU_PAI) {}

bool GYZJTianTingHuPai::isMatch(const MjData& data) const {
  // The flag belongs to the Guiyang facts class, so any other MjData simply does not match.
  const auto* facts = dynamic_cast<const GuiYangZhuoJiMjData*>(&data);
  return facts && facts->getIsTianTiHuPai();
}

}  // namespace mj
