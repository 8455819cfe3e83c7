/*
 * Matches when every group of the hand passes the group's own upper test; a single group outside
 * it fails the hand.
 */
#include "rules/mjGuoBiao/reference/point/UpperCards.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

UpperCards::UpperCards() : GuoBiaoPointDataBase(UPPER_CARDS) {}

bool UpperCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isUpper(); });
}

}  // namespace mj::reference
