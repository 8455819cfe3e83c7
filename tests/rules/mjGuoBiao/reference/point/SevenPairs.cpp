/*
 * Accepts a hand whose pair list holds exactly seven entries, whatever their suits or numbers.
 */
#include "rules/mjGuoBiao/reference/point/SevenPairs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

SevenPairs::SevenPairs() : GuoBiaoPointDataBase(SEVEN_PAIRS) {}

bool SevenPairs::isMatch(const MjData& data) const {
  return data.getAllPairData().size() == 7;
}

}  // namespace mj::reference
