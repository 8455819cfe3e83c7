/*
 * Counts wind triplets among the kes and wants three, so four wind kes do not match. The size
 * check skips the count for hands with too few kes.
 */
#include "rules/mjGuoBiao/point/ThreeWinds.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

ThreeWinds::ThreeWinds() : GuoBiaoPointDataBase(THREE_WINDS, GuoBiaoHandFacts::kKes3) {}

bool ThreeWinds::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  return kes.size() >= 3 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 3;
}

}  // namespace mj
