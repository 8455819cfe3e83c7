/*
 * Matches every hand without reading the facts.
 */
#include "rules/mjGuoBiao/point/ChickenHand.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ChickenHand::ChickenHand() : GuoBiaoPointDataBase(CHICKEN_HAND) {}

bool ChickenHand::matches(const GuoBiaoHandFacts& facts) const {
  (void)facts;
  // True here says nothing about the hand, so the caller must decide when it applies.
  return true;
}

}  // namespace mj
