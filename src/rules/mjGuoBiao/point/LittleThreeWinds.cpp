/*
 * Recognises two wind kes beside a wind pair, using the same tests as LittleFourWinds with a
 * smaller count.
 */
#include "rules/mjGuoBiao/point/LittleThreeWinds.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

LittleThreeWinds::LittleThreeWinds()
    : GuoBiaoPointDataBase(LITTLE_THREE_WINDS, GuoBiaoHandFacts::kKes2 | GuoBiaoHandFacts::kPair) {}

bool LittleThreeWinds::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  // The count must equal 2, so three wind kes with a wind pair match LittleFourWinds and not this.
  return kes.size() >= 2 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 2 &&
         R::pairIs(facts, [](auto& c) { return c.isWindCard(); });
}

}  // namespace mj
