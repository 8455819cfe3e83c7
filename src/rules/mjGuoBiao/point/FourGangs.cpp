#include "rules/mjGuoBiao/point/FourGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

FourGangs::FourGangs() : GuoBiaoPointDataBase(FOUR_GANGS) {}

bool FourGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() == 4;
}

}  // namespace mj
