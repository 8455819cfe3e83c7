/*
 * Finds a chow numbered 2 and one numbered 8 of the same type, and counts such pairs through the
 * set account.
 */
#include "app/models/seat/mjGuoBiao/logic/point/TwoTerminalChows.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoSetAccount.h"

namespace mj {

TwoTerminalChows::TwoTerminalChows() : GuoBiaoPointDataBase(TWO_TERMINAL_CHOWS) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) {
  // Order matters: the chow numbered 2 must come first, so 8 followed by 2 fails.
  return a.getType() == b.getType() && a.getNum() == 2 && b.getNum() == 8;
};
}  // namespace

bool TwoTerminalChows::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyTwo(data.getAllShunziCardData(), kRule);
}

// Counts with the same rule as isMatch, but from the account.
int TwoTerminalChows::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj
