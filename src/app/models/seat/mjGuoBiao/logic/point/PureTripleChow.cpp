/*
 * Finds three identical chows by comparing card ids; two equal ids and a different third do not
 * match, so equality is checked twice.
 */
#include "app/models/seat/mjGuoBiao/logic/point/PureTripleChow.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

PureTripleChow::PureTripleChow() : GuoBiaoPointDataBase(PURE_TRIPLE_CHOW) {}

bool PureTripleChow::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(data.getAllShunziCardData(), [](auto& a, auto& b, auto& c) {
    return a.getId() == b.getId() && b.getId() == c.getId();
  });
}

}  // namespace mj
