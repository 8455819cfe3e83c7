/*
 * Requires exactly two concealed gangs; open gangs are not counted, and a third concealed one
 * makes the match fail.
 */
#include "app/models/seat/mjGuoBiao/logic/point/TwoAnGangs.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoAnGangs::TwoAnGangs() : GuoBiaoPointDataBase(TWO_ANGANGS) {}

bool TwoAnGangs::isMatch(const MjData& data) const {
  return data.getAllAnGangCardData().size() == 2;
}

}  // namespace mj
