/*
 * Rejects a hand as soon as a group's card is of the honour type.
 */
#include "rules/mjGuoBiao/reference/point/NoHonors.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

NoHonors::NoHonors() : GuoBiaoPointDataBase(NO_HONORS) {}

bool NoHonors::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // A group without card data passes; the null test must precede the dereference.
  return R::everyGroup(data, [](auto& g) { return !g.getCardData() || g.getCardData()->getType() != kZiType; });
}

}  // namespace mj::reference
