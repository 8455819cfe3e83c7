/*
 * Matches when at least one ke is a dragon.
 */
#include "rules/mjGuoBiao/reference/point/DragonKe.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

DragonKe::DragonKe() : GuoBiaoPointDataBase(DRAGON_KE) {}

bool DragonKe::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // The result is yes or no, so two dragon kes give the same answer as one.
  return R::countIf(data.getAllKeCardData(), [](auto& c) { return c.isDragonCard(); }) > 0;
}

}  // namespace mj::reference
