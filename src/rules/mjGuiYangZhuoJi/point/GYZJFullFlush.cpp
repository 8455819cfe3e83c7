/*
 * Tests the suit alone; one-suit hands of pungs or seven pairs are taken earlier by higher ids.
 */
#include "rules/mjGuiYangZhuoJi/point/GYZJFullFlush.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"

namespace mj {

GYZJFullFlush::GYZJFullFlush() : GuiYangZhuoJiPointDataBase(GYZJ_FULL_FLUSH) {}

bool GYZJFullFlush::isMatch(const MjData& data) const {
  return data.getIsFullFlush();
}

}  // namespace mj
