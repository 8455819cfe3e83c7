/*
 * Matches a hand of five groups, pair included, in which each group contains a suited five.
 */
#include "app/models/seat/mjGuoBiao/logic/point/AllFives.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AllFives::AllFives() : GuoBiaoPointDataBase(ALL_FIVES) {}

bool AllFives::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // The size test turns away other shapes, such as seven pairs.
  return data.getAllPairData().size() == 5 && R::everyGroup(data, [](auto& g) { return g.containOrdinalNum(5); });
}

}  // namespace mj
