/*
 * Counts open gangs as all gangs minus concealed ones and requires exactly two: three gangs with
 * one concealed match.
 */
#include "app/models/seat/mjGuoBiao/logic/point/TwoMingGangs.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoMingGangs::TwoMingGangs() : GuoBiaoPointDataBase(TWO_MINGGANGS) {}

bool TwoMingGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() - data.getAllAnGangCardData().size() == 2;
}

}  // namespace mj
