/*
 * Needs pungs and one suit together, and is tried before the two patterns that ask for just one of
 * these.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJFullFlushKes.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJFullFlushKes::GYZJFullFlushKes() : GuiYangZhuoJiPointDataBase(GYZJ_FULL_FLUSH_KES) {}

bool GYZJFullFlushKes::isMatch(const MjData& data) const {
  return data.getIsAllKes() && data.getIsFullFlush();
}

}  // namespace mj
