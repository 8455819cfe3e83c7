/*
 * Looks through the hand's kes for three in different suits whose numbers climb by one.
 */
#include "rules/mjGuoBiao/reference/point/MixedShiftedKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

MixedShiftedKes::MixedShiftedKes() : GuoBiaoPointDataBase(MIXED_SHIFTED_KES) {}

bool MixedShiftedKes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(data.getAllKeCardData(), [](auto& a, auto& b, auto& c) {
    // Ordinal checks keep honours out before numbers are compared; 4, 5, 6 fits, 4, 5, 7 does not.
    return a.isOrdinalCard() && b.isOrdinalCard() && c.isOrdinalCard() && R::threeSuits(a, b, c) &&
           b.getNum() == a.getNum() + 1 && c.getNum() == b.getNum() + 1;
  });
}

}  // namespace mj::reference
