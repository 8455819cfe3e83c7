/*
 * Matches two suited kes of the same number, for example 6 and 6.
 */
#include "app/models/seat/mjGuoBiao/logic/point/DoubleKe.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

DoubleKe::DoubleKe() : GuoBiaoPointDataBase(DOUBLE_KE) {}

bool DoubleKe::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyTwo(data.getAllKeCardData(), [](auto& a, auto& b) {
    // The ordinal tests come first so that numbers of honour tiles are never compared.
    return a.isOrdinalCard() && b.isOrdinalCard() && a.getNum() == b.getNum();
  });
}

}  // namespace mj
