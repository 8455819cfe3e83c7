/*
 * Matches seven groups whose tiles are the honours in unbroken order.
 */
#include "rules/mjGuoBiao/point/SpecialSevenPairs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

SpecialSevenPairs::SpecialSevenPairs() : GuoBiaoPointDataBase(SPECIAL_SEVEN_PAIRS, GuoBiaoHandFacts::kSevenGroups) {}

bool SpecialSevenPairs::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  if (facts.groups().size() != 7) return false;
  // Starting at honour number 1, seven steps of one end at 7, so no honour is missing or doubled.
  return R::groupCardsRiseByOne(facts, [](auto& c) { return c.isHonorCard() && c.getNum() == 1; });
}

}  // namespace mj
