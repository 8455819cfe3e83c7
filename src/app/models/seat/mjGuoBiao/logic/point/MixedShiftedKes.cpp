/*
 * Matches three kes in three suits whose numbers rise by one, such as 5, 6, 7.
 */
#include "app/models/seat/mjGuoBiao/logic/point/MixedShiftedKes.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

MixedShiftedKes::MixedShiftedKes() : GuoBiaoPointDataBase(MIXED_SHIFTED_KES) {}

bool MixedShiftedKes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(data.getAllKeCardData(), [](auto& a, auto& b, auto& c) {
    // The ordinal tests shut out honour kes, whose type and number could otherwise enter the
    // comparison.
    return a.isOrdinalCard() && b.isOrdinalCard() && c.isOrdinalCard() && R::threeSuits(a, b, c) &&
           b.getNum() == a.getNum() + 1 && c.getNum() == b.getNum() + 1;
  });
}

}  // namespace mj
