/*
 * Finds three kes of one suit whose numbers rise by one, such as 4, 5 and 6.
 */
#include "rules/mjGuoBiao/point/PureShiftedKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

PureShiftedKes::PureShiftedKes() : GuoBiaoPointDataBase(PURE_SHIFTED_KES, GuoBiaoHandFacts::kKes3) {}

bool PureShiftedKes::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(facts.kes(), [](auto& a, auto& b, auto& c) {
    // Testing a alone for an ordinal is enough, because b and c must share its type.
    return a.isOrdinalCard() && b.getType() == a.getType() && c.getType() == a.getType() &&
           b.getNum() == a.getNum() + 1 && c.getNum() == b.getNum() + 1;
  });
}

}  // namespace mj
