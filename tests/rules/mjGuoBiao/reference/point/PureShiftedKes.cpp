/*
 * Looks through the hand's kes for three consecutive numbers in one suit.
 */
#include "rules/mjGuoBiao/reference/point/PureShiftedKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

PureShiftedKes::PureShiftedKes() : GuoBiaoPointDataBase(PURE_SHIFTED_KES) {}

bool PureShiftedKes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyThree(data.getAllKeCardData(), [](auto& a, auto& b, auto& c) {
    // Testing only a for an ordinal is enough, because b and c must share its type. Numbers 3, 4,
    // 5 fit.
    return a.isOrdinalCard() && b.getType() == a.getType() && c.getType() == a.getType() &&
           b.getNum() == a.getNum() + 1 && c.getNum() == b.getNum() + 1;
  });
}

}  // namespace mj::reference
