#include "rules/mjGuoBiao/point/ThirteenOrphans.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ThirteenOrphans::ThirteenOrphans() : GuoBiaoPointDataBase(THIRTEEN_ORPHANS) {}

bool ThirteenOrphans::isMatch(const MjData& data) const {
  return data.getIsThirteenOrphans();
}

}  // namespace mj
