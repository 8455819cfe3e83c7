/*
 * Requires every group of the hand to be reversible, so a single group that fails the test rules
 * the point out.
 */
#include "app/models/seat/mjGuoBiao/logic/point/ReversibleCards.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

ReversibleCards::ReversibleCards() : GuoBiaoPointDataBase(REVERSIBLE_CARDS) {}

bool ReversibleCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isReversible(); });
}

}  // namespace mj
