/*
 * Finds three chows in three suits whose numbers climb by one, with one rule shared by the hand
 * test and the account count.
 */
#include "rules/mjGuoBiao/reference/point/MixedShiftedChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

MixedShiftedChows::MixedShiftedChows() : GuoBiaoPointDataBase(MIXED_SHIFTED_CHOWS) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // Numbers 3, 4, 5 fit, but the order matters: 5, 4, 3 passed as a, b, c fails.
  return GuoBiaoPointRules::threeSuits(a, b, c) && b.getNum() == a.getNum() + 1 && c.getNum() == b.getNum() + 1;
};
}  // namespace

bool MixedShiftedChows::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyThree(data.getAllShunziCardData(), kRule);
}

// The hand is unused; the result is what the account returns.
int MixedShiftedChows::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj::reference
