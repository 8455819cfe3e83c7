#include "rules/mjGuoBiao/point/RenHu.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

RenHu::RenHu() : GuoBiaoPointDataBase(REN_HU) {}

bool RenHu::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsRenHu();
}

}  // namespace mj
