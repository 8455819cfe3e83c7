/*
 * Counts the dragon triplets among the kes and wants two; a hand with all three fails here, and
 * kes of other tiles are ignored.
 */
#include "rules/mjGuoBiao/point/TwoDragonKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

TwoDragonKes::TwoDragonKes() : GuoBiaoPointDataBase(TWO_DRAGON_KES, GuoBiaoHandFacts::kKes2) {}

bool TwoDragonKes::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::countIf(facts.kes(), [](auto& c) { return c.isDragonCard(); }) == 2;
}

}  // namespace mj
