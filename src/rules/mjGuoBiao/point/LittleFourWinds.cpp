#include "rules/mjGuoBiao/point/LittleFourWinds.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

LittleFourWinds::LittleFourWinds() : GuoBiaoPointDataBase(LITTLE_FOUR_WINDS) {}

bool LittleFourWinds::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  return kes.size() >= 3 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 3 &&
         R::pairIs(facts, [](auto& c) { return c.isWindCard(); });
}

}  // namespace mj
