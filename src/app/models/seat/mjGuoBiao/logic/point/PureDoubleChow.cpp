#include "app/models/seat/mjGuoBiao/logic/point/PureDoubleChow.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

PureDoubleChow::PureDoubleChow() : GuoBiaoPointDataBase(PURE_DOUBLE_CHOW) {}

bool PureDoubleChow::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyTwo(data.getAllShunziCardData(), [](auto& a, auto& b) { return a.getId() == b.getId(); });
}

}  // namespace mj
