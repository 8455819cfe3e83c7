/*
 * Needs seven groups and, among their tiles, all three dragon ids. The count comes first, so other
 * hands skip the tile search; the remaining four pairs are free.
 */
#include "rules/mjGuoBiao/point/ThreeDragonsSevenPairs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

ThreeDragonsSevenPairs::ThreeDragonsSevenPairs()
    : GuoBiaoPointDataBase(THREE_DRAGONS_SEVEN_PAIRS, GuoBiaoHandFacts::kSevenGroups) {}

bool ThreeDragonsSevenPairs::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return facts.groups().size() == 7 && R::holdsEveryId(facts, {ZI_ZHONG, ZI_FA, ZI_BAI});
}

}  // namespace mj
