/*
 * Matches on the number of kes alone, so neither their tiles nor the pair are looked at.
 */
#include "rules/mjGuoBiao/reference/point/AllKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

AllKes::AllKes() : GuoBiaoPointDataBase(ALL_KES) {}

bool AllKes::isMatch(const MjData& data) const {
  return data.getAllKeCardData().size() == 4;
}

}  // namespace mj::reference
