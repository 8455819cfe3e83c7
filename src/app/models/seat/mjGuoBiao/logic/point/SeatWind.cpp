/*
 * Holds the seat-wind point id, while isMatch answers false whatever the hand, so matching never
 * yields it.
 */
#include "app/models/seat/mjGuoBiao/logic/point/SeatWind.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

SeatWind::SeatWind() : GuoBiaoPointDataBase(SEAT_WIND) {}

bool SeatWind::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj
