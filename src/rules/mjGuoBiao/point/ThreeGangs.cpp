#include "rules/mjGuoBiao/point/ThreeGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ThreeGangs::ThreeGangs() : GuoBiaoPointDataBase(THREE_GANGS) {}

bool ThreeGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() == 3;
}

}  // namespace mj
