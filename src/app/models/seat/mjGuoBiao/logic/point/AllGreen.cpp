#include "app/models/seat/mjGuoBiao/logic/point/AllGreen.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AllGreen::AllGreen() : GuoBiaoPointDataBase(ALL_GREEN) {}

bool AllGreen::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return data.getAllPairData().size() == 5 && R::everyGroup(data, [](auto& g) { return g.isGreen(); });
}

}  // namespace mj
