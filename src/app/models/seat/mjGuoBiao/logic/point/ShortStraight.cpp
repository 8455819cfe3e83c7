#include "app/models/seat/mjGuoBiao/logic/point/ShortStraight.h"

#include <cstdlib>

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

ShortStraight::ShortStraight() : GuoBiaoPointDataBase(SHORT_STRAIGHT) {}

bool ShortStraight::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyTwo(data.getAllShunziCardData(), [](auto& a, auto& b) {
    return a.getType() == b.getType() && std::abs(a.getNum() - b.getNum()) == 3;
  });
}

}  // namespace mj
