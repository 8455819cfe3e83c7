/*
 * Finds two chows of one type whose numbers lie three apart, and counts such pairs through the set
 * account.
 */
#include "app/models/seat/mjGuoBiao/logic/point/ShortStraight.h"

#include <cstdlib>

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoSetAccount.h"

namespace mj {

ShortStraight::ShortStraight() : GuoBiaoPointDataBase(SHORT_STRAIGHT) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) {
  // The absolute difference makes order irrelevant: 2 then 5 matches, and so does 5 then 2.
  return a.getType() == b.getType() && std::abs(a.getNum() - b.getNum()) == 3;
};
}  // namespace

bool ShortStraight::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyTwo(data.getAllShunziCardData(), kRule);
}

// Uses the same rule as isMatch, but draws on the account instead of the hand.
int ShortStraight::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj
