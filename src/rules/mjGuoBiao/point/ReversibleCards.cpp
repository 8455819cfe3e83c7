#include "rules/mjGuoBiao/point/ReversibleCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ReversibleCards::ReversibleCards() : GuoBiaoPointDataBase(REVERSIBLE_CARDS) {}

bool ReversibleCards::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return g.isReversible(); });
}

}  // namespace mj
