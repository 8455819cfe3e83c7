/*
 * Accepts a hand whose kes include exactly three winds and whose pair is the remaining wind.
 */
#include "rules/mjGuoBiao/reference/point/LittleFourWinds.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

LittleFourWinds::LittleFourWinds() : GuoBiaoPointDataBase(LITTLE_FOUR_WINDS) {}

bool LittleFourWinds::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // With four wind kes the count is 4, so the test fails here.
  return kes.size() >= 3 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 3 &&
         R::pairIs(data, [](auto& c) { return c.isWindCard(); });
}

}  // namespace mj::reference
