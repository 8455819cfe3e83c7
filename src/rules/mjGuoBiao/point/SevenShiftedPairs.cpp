/*
 * Matches seven groups whose tiles climb one by one within a suit.
 */
#include "rules/mjGuoBiao/point/SevenShiftedPairs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

SevenShiftedPairs::SevenShiftedPairs() : GuoBiaoPointDataBase(SEVEN_SHIFTED_PAIRS, GuoBiaoHandFacts::kSevenGroups) {}

bool SevenShiftedPairs::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  if (facts.groups().size() != 7) return false;
  // The bound of 3 leaves room for seven numbers: 3 runs to 9, while 4 would need a 10.
  return R::groupCardsRiseByOne(facts, [](auto& c) { return c.isOrdinalCard() && c.getNum() <= 3; });
}

}  // namespace mj
