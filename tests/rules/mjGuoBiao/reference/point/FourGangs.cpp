/*
 * Matches when the combined kong list has four entries, without asking how each kong was made.
 */
#include "rules/mjGuoBiao/reference/point/FourGangs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

FourGangs::FourGangs() : GuoBiaoPointDataBase(FOUR_GANGS) {}

bool FourGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() == 4;
}

}  // namespace mj::reference
