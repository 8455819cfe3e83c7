/*
 * Matches on the size of the kong list, concealed and open together; four kongs do not match.
 */
#include "rules/mjGuoBiao/reference/point/ThreeGangs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

ThreeGangs::ThreeGangs() : GuoBiaoPointDataBase(THREE_GANGS) {}

bool ThreeGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() == 3;
}

}  // namespace mj::reference
