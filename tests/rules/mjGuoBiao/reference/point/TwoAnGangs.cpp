/*
 * Matches when the concealed kong list holds exactly two entries; open kongs beside them do not
 * affect the result.
 */
#include "rules/mjGuoBiao/reference/point/TwoAnGangs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

TwoAnGangs::TwoAnGangs() : GuoBiaoPointDataBase(TWO_ANGANGS) {}

bool TwoAnGangs::isMatch(const MjData& data) const {
  return data.getAllAnGangCardData().size() == 2;
}

}  // namespace mj::reference
