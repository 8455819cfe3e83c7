/*
 * Counts the dragon kes among all kes and matches only at two, so a hand with three does not
 * match.
 */
#include "rules/mjGuoBiao/reference/point/TwoDragonKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

TwoDragonKes::TwoDragonKes() : GuoBiaoPointDataBase(TWO_DRAGON_KES) {}

bool TwoDragonKes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::countIf(data.getAllKeCardData(), [](auto& c) { return c.isDragonCard(); }) == 2;
}

}  // namespace mj::reference
