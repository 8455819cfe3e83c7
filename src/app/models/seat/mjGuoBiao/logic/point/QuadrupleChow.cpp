/*
 * Recognises four identical chows, and on a match claims every chow from the set account in one
 * step.
 */
#include "app/models/seat/mjGuoBiao/logic/point/QuadrupleChow.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoSetAccount.h"

namespace mj {

QuadrupleChow::QuadrupleChow() : GuoBiaoPointDataBase(QUADRUPLE_CHOW) {}

bool QuadrupleChow::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& chows = data.getAllShunziCardData();
  // Exactly four chows are required, then each is compared with the first, which counts itself.
  return chows.size() == 4 && R::countIf(chows, [&](auto& c) { return c.getId() == chows[0]->getId(); }) == 4;
}

// The pattern uses all four chows.
int QuadrupleChow::getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const {
  // Testing first leaves the account untouched when the pattern is absent.
  if (!isMatch(data)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj
