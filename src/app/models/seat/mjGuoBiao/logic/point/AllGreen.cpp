/*
 * Matches an all-green hand in either shape, five groups or seven pairs.
 */
#include "app/models/seat/mjGuoBiao/logic/point/AllGreen.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"

namespace mj {

AllGreen::AllGreen() : GuoBiaoPointDataBase(ALL_GREEN) {}

bool AllGreen::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // The seven-pairs predicate accepts any pair, because the everyGroup call tests the colour for
  // both shapes.
  return (data.getAllPairData().size() == 5 || R::sevenPairsOf(data, [](auto&) { return true; })) &&
         R::everyGroup(data, [](auto& g) { return g.isGreen(); });
}

}  // namespace mj
