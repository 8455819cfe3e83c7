/*
 * Looks for three chows of one type whose numbers climb by a constant step of one or two.
 */
#include "app/models/seat/mjGuoBiao/logic/point/PureShiftedChows.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

PureShiftedChows::PureShiftedChows() : GuoBiaoPointDataBase(PURE_SHIFTED_CHOWS) {}

bool PureShiftedChows::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // Numbers 3, 4, 5 and 2, 4, 6 match; 2, 3, 5 does not, and a falling triple fails.
  return R::anyThree(data.getAllShunziCardData(), [](auto& a, auto& b, auto& c) {
    int step = b.getNum() - a.getNum();
    return b.getType() == a.getType() && c.getType() == a.getType() && (step == 1 || step == 2) &&
           c.getNum() == b.getNum() + step;
  });
}

}  // namespace mj
