#include "app/models/seat/mjGuoBiao/logic/point/MixedDoubleChow.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

MixedDoubleChow::MixedDoubleChow() : GuoBiaoPointDataBase(MIXED_DOUBLE_CHOW) {}

bool MixedDoubleChow::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyTwo(data.getAllShunziCardData(),
                   [](auto& a, auto& b) { return a.getNum() == b.getNum() && a.getType() != b.getType(); });
}

}  // namespace mj
