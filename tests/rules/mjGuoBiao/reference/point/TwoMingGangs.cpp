/*
 * Subtracts concealed kongs from all kongs, so three kongs of which one is concealed give two and
 * match.
 */
#include "rules/mjGuoBiao/reference/point/TwoMingGangs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

TwoMingGangs::TwoMingGangs() : GuoBiaoPointDataBase(TWO_MINGGANGS) {}

bool TwoMingGangs::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() - data.getAllAnGangCardData().size() == 2;
}

}  // namespace mj::reference
