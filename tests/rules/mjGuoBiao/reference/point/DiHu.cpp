/*
 * Passes on a flag already held in the hand data and checks no timing itself.
 */
#include "rules/mjGuoBiao/reference/point/DiHu.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

DiHu::DiHu() : GuoBiaoPointDataBase(DI_HU) {}

bool DiHu::isMatch(const MjData& data) const {
  return data.getIsDiHu();
}

}  // namespace mj::reference
