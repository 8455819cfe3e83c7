/*
 * Matches when three of the hand's kes are dragons; a fourth ke and the pair are free.
 */
#include "app/models/seat/mjGuoBiao/logic/point/BigThreeDragons.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

BigThreeDragons::BigThreeDragons() : GuoBiaoPointDataBase(BIG_THREE_DRAGONS) {}

bool BigThreeDragons::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // The size test is a cheap early exit before the kes are counted.
  return kes.size() >= 3 && R::countIf(kes, [](auto& c) { return c.isDragonCard(); }) == 3;
}

}  // namespace mj
