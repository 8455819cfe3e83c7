#include "rules/mjGuoBiao/point/PrevalentWind.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

PrevalentWind::PrevalentWind() : GuoBiaoPointDataBase(PREVALENT_WIND) {}

bool PrevalentWind::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj
