/*
 * Finds the lowest and the highest chow of one suit, with one rule shared by the yes-or-no test
 * and the count.
 */
#include "rules/mjGuoBiao/point/TwoTerminalChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

TwoTerminalChows::TwoTerminalChows() : GuoBiaoPointDataBase(TWO_TERMINAL_CHOWS, GuoBiaoHandFacts::kChows2) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) {
  // The middle tiles 2 and 8 name the chows. The rule is one-sided, so the low chow has to come
  // first in the list.
  return a.getType() == b.getType() && a.getNum() == 2 && b.getNum() == 8;
};
}  // namespace

bool TwoTerminalChows::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyTwo(facts.chows(), kRule);
}

int TwoTerminalChows::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj
