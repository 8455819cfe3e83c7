/*
 * Matches a seven-pair hand that holds all four winds.
 */
#include "app/models/seat/mjGuoBiao/logic/point/FourWindsSevenPairs.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

FourWindsSevenPairs::FourWindsSevenPairs() : GuoBiaoPointDataBase(FOUR_WINDS_SEVEN_PAIRS) {}

bool FourWindsSevenPairs::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // The four winds take four of the pairs, which leaves the other three free.
  return data.getAllPairData().size() == 7 && R::holdsEveryId(data, {ZI_DONG, ZI_NAN, ZI_XI, ZI_BEI});
}

}  // namespace mj
