#include "rules/mjGuoBiao/point/ReversibleCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ReversibleCards::ReversibleCards() : GuoBiaoPointDataBase(REVERSIBLE_CARDS) {}

bool ReversibleCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isReversible(); });
}

}  // namespace mj
