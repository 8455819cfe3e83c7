#include "rules/mjGuoBiao/point/DiHu.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

DiHu::DiHu() : GuoBiaoPointDataBase(DI_HU) {}

bool DiHu::isMatch(const MjData& data) const {
  return data.getIsDiHu();
}

}  // namespace mj
