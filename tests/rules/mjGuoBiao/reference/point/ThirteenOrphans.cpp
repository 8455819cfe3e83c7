/*
 * Takes its answer from a flag already set on the hand data; no tile is examined here.
 */
#include "rules/mjGuoBiao/reference/point/ThirteenOrphans.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

ThirteenOrphans::ThirteenOrphans() : GuoBiaoPointDataBase(THIRTEEN_ORPHANS) {}

bool ThirteenOrphans::isMatch(const MjData& data) const {
  return data.getIsThirteenOrphans();
}

}  // namespace mj::reference
