/*
 * Matches three chows in three suits that step up by three.
 */
#include "app/models/seat/mjGuoBiao/logic/point/MixedStraight.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

MixedStraight::MixedStraight() : GuoBiaoPointDataBase(MIXED_STRAIGHT) {}

bool MixedStraight::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(data.getAllShunziCardData(), [](auto& a, auto& b, auto& c) {
    // Numbers 1, 4, 7 pass, since 4 = 1 + 3 and 7 = 4 + 3.
    return R::threeSuits(a, b, c) && b.getNum() == a.getNum() + 3 && c.getNum() == b.getNum() + 3;
  });
}

}  // namespace mj
