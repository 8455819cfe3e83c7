#include "rules/mjGuoBiao/point/MiddleCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

MiddleCards::MiddleCards() : GuoBiaoPointDataBase(MIDDLE_CARDS) {}

bool MiddleCards::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(facts, [](auto& g) { return g.isMiddle(); });
}

}  // namespace mj
