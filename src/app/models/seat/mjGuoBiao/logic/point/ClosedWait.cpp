/*
 * Matches when waitKind classifies the wait as CLOSED_WAIT; the analysis of the wait itself is
 * left to that helper.
 */
#include "app/models/seat/mjGuoBiao/logic/point/ClosedWait.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"

namespace mj {

ClosedWait::ClosedWait() : GuoBiaoPointDataBase(CLOSED_WAIT) {}

bool ClosedWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == CLOSED_WAIT; }

}  // namespace mj
