/*
 * Accepts a hand with exactly two dragon kes and a dragon pair, leaving other groups unrestricted.
 */
#include "rules/mjGuoBiao/reference/point/LittleThreeDragons.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

LittleThreeDragons::LittleThreeDragons() : GuoBiaoPointDataBase(LITTLE_THREE_DRAGONS) {}

bool LittleThreeDragons::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // Three dragon kes give a count of 3 and fail, whatever the pair is.
  return kes.size() >= 2 && R::countIf(kes, [](auto& c) { return c.isDragonCard(); }) == 2 &&
         R::pairIs(data, [](auto& c) { return c.isDragonCard(); });
}

}  // namespace mj::reference
