/*
 * Counts the dragon kes among all kes and requires exactly two, so a hand with all three dragons
 * does not match.
 */
#include "app/models/seat/mjGuoBiao/logic/point/TwoDragonKes.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoDragonKes::TwoDragonKes() : GuoBiaoPointDataBase(TWO_DRAGON_KES) {}

bool TwoDragonKes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::countIf(data.getAllKeCardData(), [](auto& c) { return c.isDragonCard(); }) == 2;
}

}  // namespace mj
