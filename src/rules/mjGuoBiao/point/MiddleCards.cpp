/*
 * Recognises a hand kept to the middle numbers by asking each group whether it is middle; one
 * group that fails is enough to reject it.
 */
#include "rules/mjGuoBiao/point/MiddleCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

MiddleCards::MiddleCards() : GuoBiaoPointDataBase(MIDDLE_CARDS, GuoBiaoHandFacts::kEveryMiddle) {}

bool MiddleCards::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return g.isMiddle(); });
}

}  // namespace mj
