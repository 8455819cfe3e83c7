/*
 * Relies on the win record's thirteen-orphans flag instead of the groups, since this hand does not
 * divide into sets and a pair.
 */
#include "rules/mjGuoBiao/point/ThirteenOrphans.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

ThirteenOrphans::ThirteenOrphans() : GuoBiaoPointDataBase(THIRTEEN_ORPHANS, GuoBiaoHandFacts::kThirteenOrphans) {}

bool ThirteenOrphans::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsThirteenOrphans();
}

}  // namespace mj
