/*
 * Counts the dragon kes among the hand's kes and wants three.
 */
#include "rules/mjGuoBiao/point/BigThreeDragons.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

BigThreeDragons::BigThreeDragons() : GuoBiaoPointDataBase(BIG_THREE_DRAGONS, GuoBiaoHandFacts::kKes3) {}

bool BigThreeDragons::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  // A fourth ke is allowed and may be any other tile. There are three dragons, so 3 is also the
  // highest count possible.
  return kes.size() >= 3 && R::countIf(kes, [](auto& c) { return c.isDragonCard(); }) == 3;
}

}  // namespace mj
