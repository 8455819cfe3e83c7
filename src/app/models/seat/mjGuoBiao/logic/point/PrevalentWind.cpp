/*
 * Holds the prevalent-wind point id, while isMatch answers false for every hand, so matching never
 * yields this point.
 */
#include "app/models/seat/mjGuoBiao/logic/point/PrevalentWind.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

PrevalentWind::PrevalentWind() : GuoBiaoPointDataBase(PREVALENT_WIND) {}

bool PrevalentWind::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj
