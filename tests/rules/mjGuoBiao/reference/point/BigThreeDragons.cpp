/*
 * Matches a hand in which exactly three of the kes are dragons.
 */
#include "rules/mjGuoBiao/reference/point/BigThreeDragons.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

BigThreeDragons::BigThreeDragons() : GuoBiaoPointDataBase(BIG_THREE_DRAGONS) {}

bool BigThreeDragons::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // The size may be 3 or 4, since the remaining set can be a chow or another ke.
  return kes.size() >= 3 && R::countIf(kes, [](auto& c) { return c.isDragonCard(); }) == 3;
}

}  // namespace mj::reference
