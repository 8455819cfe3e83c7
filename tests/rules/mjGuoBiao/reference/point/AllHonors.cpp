/*
 * Matches a hand of exactly five groups when each group's card is an honour.
 */
#include "rules/mjGuoBiao/reference/point/AllHonors.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

AllHonors::AllHonors() : GuoBiaoPointDataBase(ALL_HONORS) {}

bool AllHonors::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // The card pointer is tested before use, so a group without one fails the match.
  return data.getAllPairData().size() == 5 &&
         R::everyGroup(data, [](auto& g) { return g.getCardData() && g.getCardData()->isHonorCard(); });
}

}  // namespace mj::reference
