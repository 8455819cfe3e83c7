/*
 * Accepts seven groups, the mark of seven pairs, when all four wind tiles are among them.
 */
#include "rules/mjGuoBiao/point/FourWindsSevenPairs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

FourWindsSevenPairs::FourWindsSevenPairs()
    : GuoBiaoPointDataBase(FOUR_WINDS_SEVEN_PAIRS, GuoBiaoHandFacts::kSevenGroups) {}

bool FourWindsSevenPairs::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  // The other three pairs are free. Without the count, four wind kes and a pair would hold every
  // id too.
  return facts.groups().size() == 7 && R::holdsEveryId(facts, {ZI_DONG, ZI_NAN, ZI_XI, ZI_BEI});
}

}  // namespace mj
