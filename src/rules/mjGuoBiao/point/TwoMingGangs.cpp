#include "rules/mjGuoBiao/point/TwoMingGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoMingGangs::TwoMingGangs() : GuoBiaoPointDataBase(TWO_MINGGANGS) {}

bool TwoMingGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() - data.getAllAnGangCardData().size() == 2;
}

}  // namespace mj
