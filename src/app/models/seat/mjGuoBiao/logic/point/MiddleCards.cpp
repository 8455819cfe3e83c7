/*
 * Matches when each group reports isMiddle; a single group outside the range is enough to reject
 * the hand.
 */
#include "app/models/seat/mjGuoBiao/logic/point/MiddleCards.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

MiddleCards::MiddleCards() : GuoBiaoPointDataBase(MIDDLE_CARDS) {}

bool MiddleCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isMiddle(); });
}

}  // namespace mj
