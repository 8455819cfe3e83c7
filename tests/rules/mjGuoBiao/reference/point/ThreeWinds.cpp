/*
 * Matches when exactly three kes are winds; a fourth ke may be of another kind, but a fourth wind
 * ke fails the match.
 */
#include "rules/mjGuoBiao/reference/point/ThreeWinds.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

ThreeWinds::ThreeWinds() : GuoBiaoPointDataBase(THREE_WINDS) {}

bool ThreeWinds::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  return kes.size() >= 3 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 3;
}

}  // namespace mj::reference
