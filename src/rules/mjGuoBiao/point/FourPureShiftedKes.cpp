/*
 * Accepts four suited kes that rise by one from each to the next.
 */
#include "rules/mjGuoBiao/point/FourPureShiftedKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

FourPureShiftedKes::FourPureShiftedKes() : GuoBiaoPointDataBase(FOUR_PURE_SHIFTED_KES, GuoBiaoHandFacts::kKes4) {}

bool FourPureShiftedKes::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  // The count comes first so that kes[0] exists when it is read. Kes of 4, 5, 6, 7 pass; 4, 5, 6,
  // 8 fail.
  return kes.size() == 4 && kes[0].isOrdinalCard() && R::risesBy(kes, 1);
}

}  // namespace mj
