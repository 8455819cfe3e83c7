/*
 * Matches the lowest and highest chow of one suit, with one rule serving both the check and the
 * count taken from the set account.
 */
#include "rules/mjGuoBiao/reference/point/TwoTerminalChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

TwoTerminalChows::TwoTerminalChows() : GuoBiaoPointDataBase(TWO_TERMINAL_CHOWS) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) {
  // Chows are numbered by their middle tile. The rule is not symmetric: 2 then 8 matches, 8 then 2
  // does not.
  return a.getType() == b.getType() && a.getNum() == 2 && b.getNum() == 8;
};
}  // namespace

bool TwoTerminalChows::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyTwo(data.getAllShunziCardData(), kRule);
}

int TwoTerminalChows::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj::reference
