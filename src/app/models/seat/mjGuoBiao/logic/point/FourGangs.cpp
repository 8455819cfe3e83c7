/*
 * Matches when the kong list has exactly four entries, with no distinction between concealed and
 * open ones.
 */
#include "app/models/seat/mjGuoBiao/logic/point/FourGangs.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

FourGangs::FourGangs() : GuoBiaoPointDataBase(FOUR_GANGS) {}

bool FourGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() == 4;
}

}  // namespace mj
