/*
 * Looks for at least one dragon ke among the hand's kes.
 */
#include "rules/mjGuoBiao/point/DragonKe.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

DragonKe::DragonKe() : GuoBiaoPointDataBase(DRAGON_KE, GuoBiaoHandFacts::kKes1) {}

bool DragonKe::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  // Two dragon kes give a count of 2 but still a single true; the number itself is not passed on.
  return R::countIf(facts.kes(), [](auto& c) { return c.isDragonCard(); }) > 0;
}

}  // namespace mj
