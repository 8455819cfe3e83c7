/*
 * Matches when every group of the hand passes the group's own upper-four test; a single group
 * outside it fails the hand.
 */
#include "rules/mjGuoBiao/reference/point/UpperFour.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

UpperFour::UpperFour() : GuoBiaoPointDataBase(UPPER_FOUR) {}

bool UpperFour::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isUpperFour(); });
}

}  // namespace mj::reference
