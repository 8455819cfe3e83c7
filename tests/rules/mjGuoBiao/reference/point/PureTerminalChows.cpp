/*
 * Checks the whole hand at once, pair first and then chows, and claims the account's chows only
 * after a match.
 */
#include "rules/mjGuoBiao/reference/point/PureTerminalChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

PureTerminalChows::PureTerminalChows() : GuoBiaoPointDataBase(PURE_TERMINAL_CHOWS) {}

bool PureTerminalChows::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& chows = data.getAllShunziCardData();
  const auto& pair = data.getJiangCardData();
  // The null test must come before the pair is read, here and for its type below.
  if (chows.size() != 4 || !pair || !pair->isOrdinalCard() || pair->getNum() != 5) return false;
  int type = pair->getType();
  // Numbers 2 and 8 are the middles of 1-2-3 and 7-8-9; 2 + 2 accounts for all four chows.
  return R::countIf(chows, [&](auto& c) { return c.getType() == type && c.getNum() == 2; }) == 2 &&
         R::countIf(chows, [&](auto& c) { return c.getType() == type && c.getNum() == 8; }) == 2;
}

// The pattern uses all four chows.
int PureTerminalChows::getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const {
  if (!isMatch(data)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj::reference
