/*
 * Matches four kes that start from a suited one and rise by one, such as 3, 4, 5, 6.
 */
#include "rules/mjGuoBiao/reference/point/FourPureShiftedKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

FourPureShiftedKes::FourPureShiftedKes() : GuoBiaoPointDataBase(FOUR_PURE_SHIFTED_KES) {}

bool FourPureShiftedKes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // The size test must precede the access to kes[0].
  return kes.size() == 4 && kes[0]->isOrdinalCard() && R::risesBy(kes, 1);
}

}  // namespace mj::reference
