/*
 * Finds three suited kes in three suits whose numbers rise by one, such as 4, 5 and 6.
 */
#include "rules/mjGuoBiao/point/MixedShiftedKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

MixedShiftedKes::MixedShiftedKes() : GuoBiaoPointDataBase(MIXED_SHIFTED_KES, GuoBiaoHandFacts::kKes3) {}

bool MixedShiftedKes::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(facts.kes(), [](auto& a, auto& b, auto& c) {
    // Honours also carry a number and a type, so each ke must be ordinal before suits and numbers
    // are compared.
    return a.isOrdinalCard() && b.isOrdinalCard() && c.isOrdinalCard() && R::threeSuits(a, b, c) &&
           b.getNum() == a.getNum() + 1 && c.getNum() == b.getNum() + 1;
  });
}

}  // namespace mj
