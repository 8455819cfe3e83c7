/*
 * Scores a win by robbing a gang, relying on MjData's flag rather than on the hand's sets.
 */
#include "app/models/seat/mjGuoBiao/logic/point/RobbingGangs.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

RobbingGangs::RobbingGangs() : GuoBiaoPointDataBase(ROBBING_GANGS) {}

bool RobbingGangs::isMatch(const MjData& data) const {
  return data.getIsRobbingGangs();
}

}  // namespace mj
