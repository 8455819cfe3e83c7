#include "rules/mjGuoBiao/point/AllGreen.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

AllGreen::AllGreen() : GuoBiaoPointDataBase(ALL_GREEN) {}

bool AllGreen::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return (data.getAllPairData().size() == 5 || R::sevenPairsOf(data, [](auto&) { return true; })) &&
         R::everyGroup(data, [](auto& g) { return g.isGreen(); });
}

}  // namespace mj
