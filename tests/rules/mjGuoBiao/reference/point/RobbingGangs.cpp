/*
 * Reports a win on a robbed kong from the MjData flag, without looking at the winning tile itself.
 */
#include "rules/mjGuoBiao/reference/point/RobbingGangs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

RobbingGangs::RobbingGangs() : GuoBiaoPointDataBase(ROBBING_GANGS) {}

bool RobbingGangs::isMatch(const MjData& data) const {
  return data.getIsRobbingGangs();
}

}  // namespace mj::reference
