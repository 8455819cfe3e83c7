/*
 * Matches three chows in three suits, each one number above the last.
 */
#include "app/models/seat/mjGuoBiao/logic/point/MixedShiftedChows.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

MixedShiftedChows::MixedShiftedChows() : GuoBiaoPointDataBase(MIXED_SHIFTED_CHOWS) {}

bool MixedShiftedChows::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(data.getAllShunziCardData(), [](auto& a, auto& b, auto& c) {
    // The rule reads a, b and c in ascending order: 2, 3, 4 passes, while 2, 4, 5 fails.
    return R::threeSuits(a, b, c) && b.getNum() == a.getNum() + 1 && c.getNum() == b.getNum() + 1;
  });
}

}  // namespace mj
