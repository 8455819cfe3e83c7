/*
 * Matches seven pairs that include all four wind tiles.
 */
#include "rules/mjGuoBiao/reference/point/FourWindsSevenPairs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

FourWindsSevenPairs::FourWindsSevenPairs() : GuoBiaoPointDataBase(FOUR_WINDS_SEVEN_PAIRS) {}

bool FourWindsSevenPairs::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // Size 7 selects the seven-pairs shape; the other three pairs may be anything.
  return data.getAllPairData().size() == 7 && R::holdsEveryId(data, {ZI_DONG, ZI_NAN, ZI_XI, ZI_BEI});
}

}  // namespace mj::reference
