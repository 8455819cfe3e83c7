/*
 * Requires every group to pass the upper-four test, a separate check from the one UpperCards uses
 * on its groups.
 */
#include "app/models/seat/mjGuoBiao/logic/point/UpperFour.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

UpperFour::UpperFour() : GuoBiaoPointDataBase(UPPER_FOUR) {}

bool UpperFour::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isUpperFour(); });
}

}  // namespace mj
