/*
 * Matches a hand of exactly five groups when every group reports itself green.
 */
#include "rules/mjGuoBiao/reference/point/AllGreen.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

AllGreen::AllGreen() : GuoBiaoPointDataBase(ALL_GREEN) {}

bool AllGreen::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // Without the size test, seven green pairs would pass as well.
  return data.getAllPairData().size() == 5 && R::everyGroup(data, [](auto& g) { return g.isGreen(); });
}

}  // namespace mj::reference
