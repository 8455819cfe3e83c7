/*
 * Recognises thirteen orphans from MjData's flag, since this rule does no counting of terminals or
 * honours of its own.
 */
#include "app/models/seat/mjGuoBiao/logic/point/ThirteenOrphans.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

ThirteenOrphans::ThirteenOrphans() : GuoBiaoPointDataBase(THIRTEEN_ORPHANS) {}

bool ThirteenOrphans::isMatch(const MjData& data) const {
  return data.getIsThirteenOrphans();
}

}  // namespace mj
