/*
 * Gives the flower pattern a test that no hand passes.
 */
#include "rules/mjGuoBiao/point/FlowerCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

FlowerCard::FlowerCard() : GuoBiaoPointDataBase(FLOWER_CARD, GuoBiaoHandFacts::kNever) {}

bool FlowerCard::matches(const GuoBiaoHandFacts& facts) const {
  (void)facts;
  // The answer is fixed; the cast above only marks the parameter as deliberately unused.
  return false;
}

}  // namespace mj
