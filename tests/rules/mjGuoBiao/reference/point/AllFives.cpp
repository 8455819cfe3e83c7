/*
 * Matches a hand of exactly five groups when each one contains a suited 5.
 */
#include "rules/mjGuoBiao/reference/point/AllFives.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

AllFives::AllFives() : GuoBiaoPointDataBase(ALL_FIVES) {}

bool AllFives::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // The size test turns away seven pairs, which have 7 groups.
  return data.getAllPairData().size() == 5 && R::everyGroup(data, [](auto& g) { return g.containOrdinalNum(5); });
}

}  // namespace mj::reference
