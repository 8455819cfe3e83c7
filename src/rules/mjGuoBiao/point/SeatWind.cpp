/*
 * Keeps the SEAT_WIND id as a pattern object that gives no points: its test is false for every
 * hand.
 */
#include "rules/mjGuoBiao/point/SeatWind.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

SeatWind::SeatWind() : GuoBiaoPointDataBase(SEAT_WIND, GuoBiaoHandFacts::kNever) {}

bool SeatWind::matches(const GuoBiaoHandFacts& facts) const {
  (void)facts;
  return false;
}

}  // namespace mj
