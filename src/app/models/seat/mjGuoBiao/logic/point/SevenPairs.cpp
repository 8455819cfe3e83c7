/*
 * Recognises seven pairs by the length of MjData's pair list, which must be exactly seven; six
 * fails.
 */
#include "app/models/seat/mjGuoBiao/logic/point/SevenPairs.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

SevenPairs::SevenPairs() : GuoBiaoPointDataBase(SEVEN_PAIRS) {}

bool SevenPairs::isMatch(const MjData& data) const {
  return data.getAllPairData().size() == 7;
}

}  // namespace mj
