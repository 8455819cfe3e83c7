/*
 * Matches when each group reports isLower; the hand's shape is not tested, so the range alone
 * decides.
 */
#include "app/models/seat/mjGuoBiao/logic/point/LowerCards.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

LowerCards::LowerCards() : GuoBiaoPointDataBase(LOWER_CARDS) {}

bool LowerCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isLower(); });
}

}  // namespace mj
