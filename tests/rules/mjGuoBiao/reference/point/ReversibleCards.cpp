/*
 * Passes a hand only when isReversible holds across its groups, so one group with a non-reversible
 * tile is enough to reject it.
 */
#include "rules/mjGuoBiao/reference/point/ReversibleCards.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

ReversibleCards::ReversibleCards() : GuoBiaoPointDataBase(REVERSIBLE_CARDS) {}

bool ReversibleCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isReversible(); });
}

}  // namespace mj::reference
