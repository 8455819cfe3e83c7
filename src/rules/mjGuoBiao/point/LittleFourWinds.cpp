/*
 * Recognises three wind kes beside a wind pair by counting kes that pass a wind test and then
 * applying the same test to the pair.
 */
#include "rules/mjGuoBiao/point/LittleFourWinds.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

LittleFourWinds::LittleFourWinds()
    : GuoBiaoPointDataBase(LITTLE_FOUR_WINDS, GuoBiaoHandFacts::kKes3 | GuoBiaoHandFacts::kPair) {}

bool LittleFourWinds::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  // Other kes may be present, but exactly three must be winds.
  return kes.size() >= 3 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 3 &&
         R::pairIs(facts, [](auto& c) { return c.isWindCard(); });
}

}  // namespace mj
