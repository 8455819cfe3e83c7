#include "rules/mjGuoBiao/point/TianHu.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

TianHu::TianHu() : GuoBiaoPointDataBase(TIAN_HU) {}

bool TianHu::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsTianHu();
}

}  // namespace mj
