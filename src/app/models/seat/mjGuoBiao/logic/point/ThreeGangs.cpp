/*
 * Requires exactly three gangs of whatever kind MjData lists; a hand with four does not match
 * here.
 */
#include "app/models/seat/mjGuoBiao/logic/point/ThreeGangs.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

ThreeGangs::ThreeGangs() : GuoBiaoPointDataBase(THREE_GANGS) {}

bool ThreeGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() == 3;
}

}  // namespace mj
