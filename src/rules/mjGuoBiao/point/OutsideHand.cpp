#include "rules/mjGuoBiao/point/OutsideHand.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

OutsideHand::OutsideHand() : GuoBiaoPointDataBase(OUTSIDE_HAND) {}

bool OutsideHand::matches(const GuoBiaoHandFacts& facts) const {
  return facts.isOutsideHand();
}

}  // namespace mj
