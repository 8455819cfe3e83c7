/*
 * Matches on the number of kes alone, so the pair is never looked at.
 */
#include "app/models/seat/mjGuoBiao/logic/point/AllKes.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AllKes::AllKes() : GuoBiaoPointDataBase(ALL_KES) {}

bool AllKes::isMatch(const MjData& data) const {
  return data.getAllKeCardData().size() == 4;
}

}  // namespace mj
