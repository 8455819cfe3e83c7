/*
 * Matches four different terminal chows around a pair of 5, and claims all four from the set
 * account when counted.
 */
#include "rules/mjGuoBiao/reference/point/ThreeSuitedTerminalChows.h"

#include <algorithm>
#include <vector>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

ThreeSuitedTerminalChows::ThreeSuitedTerminalChows() : GuoBiaoPointDataBase(THREE_SUITED_TERMINAL_CHOWS) {}

bool ThreeSuitedTerminalChows::isMatch(const MjData& data) const {
  const auto& chows = data.getAllShunziCardData();
  const auto& pair = data.getJiangCardData();
  if (chows.size() != 4 || !pair || !pair->isOrdinalCard() || pair->getNum() != 5) return false;
  std::vector<int> seen;
  for (const auto& chow : chows) {
    int id = chow->getId();
    bool again = std::find(seen.begin(), seen.end(), id) != seen.end();
    bool lowSeen = std::find(seen.begin(), seen.end(), id - 6) != seen.end();
    // With the pair's suit barred and repeats refused, only four chows can pass, so four passes
    // mean the whole pattern.
    if (chow->getType() == pair->getType() || (chow->getNum() != 2 && chow->getNum() != 8) || again) return false;
    // An 8 chow needs its 2 chow, six ids lower, earlier in the list.
    if (chow->getNum() == 8 && !lowSeen) return false;
    seen.push_back(id);
  }
  return true;
}

// The pattern uses all four chows.
int ThreeSuitedTerminalChows::getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const {
  // A miss returns before the account is touched, leaving its chows available.
  if (!isMatch(data)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj::reference
