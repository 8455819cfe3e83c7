/*
 * Recognises a hand kept to the lowest numbers by asking each group whether it is lower; one group
 * that fails is enough to reject it.
 */
#include "rules/mjGuoBiao/point/LowerCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

LowerCards::LowerCards() : GuoBiaoPointDataBase(LOWER_CARDS, GuoBiaoHandFacts::kEveryLower) {}

bool LowerCards::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return g.isLower(); });
}

}  // namespace mj
