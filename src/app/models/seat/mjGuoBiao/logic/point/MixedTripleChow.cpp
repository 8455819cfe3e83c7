/*
 * Matches three chows with the same number, one in each of three suits.
 */
#include "app/models/seat/mjGuoBiao/logic/point/MixedTripleChow.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

MixedTripleChow::MixedTripleChow() : GuoBiaoPointDataBase(MIXED_TRIPLE_CHOW) {}

bool MixedTripleChow::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(data.getAllShunziCardData(), [](auto& a, auto& b, auto& c) {
    // Equality of a with b and b with c also covers a with c.
    return R::threeSuits(a, b, c) && a.getNum() == b.getNum() && b.getNum() == c.getNum();
  });
}

}  // namespace mj
