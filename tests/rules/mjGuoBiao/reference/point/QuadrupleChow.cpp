/*
 * Checks that four chows share one id, and claims the account's chows only after a match.
 */
#include "rules/mjGuoBiao/reference/point/QuadrupleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

QuadrupleChow::QuadrupleChow() : GuoBiaoPointDataBase(QUADRUPLE_CHOW) {}

bool QuadrupleChow::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& chows = data.getAllShunziCardData();
  // The size test comes first so that chows[0] is not read on an empty list.
  return chows.size() == 4 && R::countIf(chows, [&](auto& c) { return c.getId() == chows[0]->getId(); }) == 4;
}

// The pattern uses all four chows.
int QuadrupleChow::getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const {
  // Leaves the account untouched when the hand does not match.
  if (!isMatch(data)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj::reference
