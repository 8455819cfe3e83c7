/*
 * Requires every group of the hand to pass the upper-card test, so one lower group is enough to
 * fail.
 */
#include "app/models/seat/mjGuoBiao/logic/point/UpperCards.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

UpperCards::UpperCards() : GuoBiaoPointDataBase(UPPER_CARDS) {}

bool UpperCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isUpper(); });
}

}  // namespace mj
