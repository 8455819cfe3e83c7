/*
 * Matches when each group lies within 1-4, so a chow of 3-4-5 would rule the hand out.
 */
#include "app/models/seat/mjGuoBiao/logic/point/LowerFour.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

LowerFour::LowerFour() : GuoBiaoPointDataBase(LOWER_FOUR) {}

bool LowerFour::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isLowerFour(); });
}

}  // namespace mj
