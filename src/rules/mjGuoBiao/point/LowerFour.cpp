/*
 * Recognises a hand kept within 1-4 by asking each group in turn; a single group reaching 5 or
 * more is enough to reject the hand.
 */
#include "rules/mjGuoBiao/point/LowerFour.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

LowerFour::LowerFour() : GuoBiaoPointDataBase(LOWER_FOUR, GuoBiaoHandFacts::kEveryLowerFour) {}

bool LowerFour::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return g.isLowerFour(); });
}

}  // namespace mj
