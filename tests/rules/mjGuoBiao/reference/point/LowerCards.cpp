/*
 * Passes a hand only when isLower holds across its groups, so a single group reaching 4 or above
 * rejects it.
 */
#include "rules/mjGuoBiao/reference/point/LowerCards.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

LowerCards::LowerCards() : GuoBiaoPointDataBase(LOWER_CARDS) {}

bool LowerCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isLower(); });
}

}  // namespace mj::reference
