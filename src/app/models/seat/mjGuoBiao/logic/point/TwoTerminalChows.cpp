#include "app/models/seat/mjGuoBiao/logic/point/TwoTerminalChows.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoTerminalChows::TwoTerminalChows() : GuoBiaoPointDataBase(TWO_TERMINAL_CHOWS) {}

bool TwoTerminalChows::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::anyTwo(data.getAllShunziCardData(), [](auto& a, auto& b) {
    return a.getType() == b.getType() && a.getNum() == 2 && b.getNum() == 8;
  });
}

}  // namespace mj
