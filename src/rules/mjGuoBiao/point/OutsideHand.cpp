/*
 * Passes on the outside-hand answer worked out by the hand facts, so a change to the test belongs
 * there, not here.
 */
#include "rules/mjGuoBiao/point/OutsideHand.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

OutsideHand::OutsideHand() : GuoBiaoPointDataBase(OUTSIDE_HAND, GuoBiaoHandFacts::kOutside) {}

bool OutsideHand::matches(const GuoBiaoHandFacts& facts) const {
  return facts.isOutsideHand();
}

}  // namespace mj
