/*
 * Recognises the terminal chows around a pair of 5, then claims all the chows in the set account.
 */
#include "rules/mjGuoBiao/point/PureTerminalChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

PureTerminalChows::PureTerminalChows()
    : GuoBiaoPointDataBase(PURE_TERMINAL_CHOWS, GuoBiaoHandFacts::kChows4 | GuoBiaoHandFacts::kPair) {}

bool PureTerminalChows::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& chows = facts.chows();
  const auto& pair = facts.pair();
  // The pair must be known to exist before its suit is read.
  if (chows.size() != 4 || !pair || !pair->isOrdinalCard() || pair->getNum() != 5) return false;
  int type = pair->getType();
  // Chows are numbered by their middle tile, so 2 means 1-2-3 and 8 means 7-8-9.
  return R::countIf(chows, [&](auto& c) { return c.getType() == type && c.getNum() == 2; }) == 2 &&
         R::countIf(chows, [&](auto& c) { return c.getType() == type && c.getNum() == 8; }) == 2;
}

// The pattern uses all four chows.
int PureTerminalChows::getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const {
  // Without a match the account must stay untouched, or other chow patterns would lose their sets.
  if (!matches(facts)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj
