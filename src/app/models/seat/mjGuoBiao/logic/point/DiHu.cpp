/*
 * Reports the flag stored in MjData, which must be set before isMatch is called.
 */
#include "app/models/seat/mjGuoBiao/logic/point/DiHu.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

DiHu::DiHu() : GuoBiaoPointDataBase(DI_HU) {}

bool DiHu::isMatch(const MjData& data) const {
  return data.getIsDiHu();
}

}  // namespace mj
