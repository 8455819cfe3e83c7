/*
 * Keeps the prevalent wind point in place with its own id while refusing it for any hand.
 */
#include "rules/mjGuoBiao/reference/point/PrevalentWind.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

PrevalentWind::PrevalentWind() : GuoBiaoPointDataBase(PREVALENT_WIND) {}

bool PrevalentWind::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj::reference
