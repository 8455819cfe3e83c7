/*
 * Looks for three chows of one type whose numbers rise by three each time.
 */
#include "app/models/seat/mjGuoBiao/logic/point/PureStraight.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

PureStraight::PureStraight() : GuoBiaoPointDataBase(PURE_STRAIGHT) {}

bool PureStraight::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // The lambda expects rising order: numbers 2, 5, 8 pass, while 8, 5, 2 fail.
  return R::anyThree(data.getAllShunziCardData(), [](auto& a, auto& b, auto& c) {
    return b.getType() == a.getType() && c.getType() == a.getType() && b.getNum() == a.getNum() + 3 &&
           c.getNum() == b.getNum() + 3;
  });
}

}  // namespace mj
