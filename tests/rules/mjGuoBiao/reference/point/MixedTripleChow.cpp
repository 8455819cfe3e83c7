/*
 * Finds three chows with the same number in three suits, with one rule shared by the hand test and
 * the account count.
 */
#include "rules/mjGuoBiao/reference/point/MixedTripleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

MixedTripleChow::MixedTripleChow() : GuoBiaoPointDataBase(MIXED_TRIPLE_CHOW) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // Two equalities cover all three numbers: 4, 4, 4 fits and 4, 4, 5 fails on the second.
  return GuoBiaoPointRules::threeSuits(a, b, c) && a.getNum() == b.getNum() && b.getNum() == c.getNum();
};
}  // namespace

bool MixedTripleChow::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyThree(data.getAllShunziCardData(), kRule);
}

// The hand is unused; the account supplies the result.
int MixedTripleChow::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj::reference
