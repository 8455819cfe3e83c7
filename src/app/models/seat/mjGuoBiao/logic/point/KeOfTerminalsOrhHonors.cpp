/*
 * Matches when at least one ke passes isTerminalCard.
 */
#include "app/models/seat/mjGuoBiao/logic/point/KeOfTerminalsOrhHonors.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

KeOfTerminalsOrhHonors::KeOfTerminalsOrhHonors() : GuoBiaoPointDataBase(KE_OF_TERMINALS_OR_HONORS) {}

bool KeOfTerminalsOrhHonors::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // Two such kes still give one plain true, because isMatch does not report how many were found.
  return R::countIf(data.getAllKeCardData(), [](auto& c) { return c.isTerminalCard(); }) > 0;
}

}  // namespace mj
