/*
 * Keeps the seat wind point in place with its own id while refusing it for any hand.
 */
#include "rules/mjGuoBiao/reference/point/SeatWind.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

SeatWind::SeatWind() : GuoBiaoPointDataBase(SEAT_WIND) {}

bool SeatWind::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj::reference
