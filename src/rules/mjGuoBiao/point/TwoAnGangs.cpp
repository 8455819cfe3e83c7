#include "rules/mjGuoBiao/point/TwoAnGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoAnGangs::TwoAnGangs() : GuoBiaoPointDataBase(TWO_ANGANGS) {}

bool TwoAnGangs::isMatch(const MjData& data) const {
  return data.getAllAnGangCardData().size() == 2;
}

}  // namespace mj
