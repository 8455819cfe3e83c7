#include "rules/mjGuoBiao/point/LittleThreeWinds.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

LittleThreeWinds::LittleThreeWinds() : GuoBiaoPointDataBase(LITTLE_THREE_WINDS) {}

bool LittleThreeWinds::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  return kes.size() >= 2 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 2 &&
         R::pairIs(facts, [](auto& c) { return c.isWindCard(); });
}

}  // namespace mj
