/*
 * Accepts four kes that are all wind tiles and never reads the pair.
 */
#include "rules/mjGuoBiao/point/BigFourWinds.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

BigFourWinds::BigFourWinds() : GuoBiaoPointDataBase(BIG_FOUR_WINDS, GuoBiaoHandFacts::kKes4) {}

bool BigFourWinds::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  // With four copies of a tile, each wind can form one ke at most, so a count of 4 means all four
  // winds.
  return kes.size() == 4 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 4;
}

}  // namespace mj
