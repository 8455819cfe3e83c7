/*
 * Finds three chows of one suit climbing by a constant step, with one rule shared by the hand test
 * and the account count.
 */
#include "rules/mjGuoBiao/reference/point/PureShiftedChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

PureShiftedChows::PureShiftedChows() : GuoBiaoPointDataBase(PURE_SHIFTED_CHOWS) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // The step from a to b must repeat from b to c: 2, 4, 6 fits with step 2, while 2, 3, 5 fails.
  // Equal chows give step 0 and fail too.
  int step = b.getNum() - a.getNum();
  return b.getType() == a.getType() && c.getType() == a.getType() && (step == 1 || step == 2) &&
         c.getNum() == b.getNum() + step;
};
}  // namespace

bool PureShiftedChows::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyThree(data.getAllShunziCardData(), kRule);
}

int PureShiftedChows::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj::reference
