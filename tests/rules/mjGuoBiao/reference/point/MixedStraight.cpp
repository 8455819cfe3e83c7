/*
 * Finds a 1 to 9 run spread over three suits, with one rule shared by the hand test and the
 * account count.
 */
#include "rules/mjGuoBiao/reference/point/MixedStraight.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

MixedStraight::MixedStraight() : GuoBiaoPointDataBase(MIXED_STRAIGHT) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // A chow's number is its middle tile, so the only fit is 2, 5, 8, since 8 is the highest middle.
  return GuoBiaoPointRules::threeSuits(a, b, c) && b.getNum() == a.getNum() + 3 && c.getNum() == b.getNum() + 3;
};
}  // namespace

bool MixedStraight::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyThree(data.getAllShunziCardData(), kRule);
}

// Works from the account alone, not from the hand.
int MixedStraight::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj::reference
