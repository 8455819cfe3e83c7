/*
 * Accepts a hand with exactly two wind kes and a wind pair.
 */
#include "rules/mjGuoBiao/reference/point/LittleThreeWinds.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

LittleThreeWinds::LittleThreeWinds() : GuoBiaoPointDataBase(LITTLE_THREE_WINDS) {}

bool LittleThreeWinds::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // Three wind kes with a wind pair count 3 and fail here; LittleFourWinds takes that hand.
  return kes.size() >= 2 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 2 &&
         R::pairIs(data, [](auto& c) { return c.isWindCard(); });
}

}  // namespace mj::reference
