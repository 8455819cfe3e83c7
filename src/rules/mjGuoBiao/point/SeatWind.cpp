#include "rules/mjGuoBiao/point/SeatWind.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

SeatWind::SeatWind() : GuoBiaoPointDataBase(SEAT_WIND) {}

bool SeatWind::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj
