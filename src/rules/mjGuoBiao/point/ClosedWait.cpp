/*
 * Leaves the wait analysis to waitKind and matches when that returns this pattern's id.
 */
#include "rules/mjGuoBiao/point/ClosedWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

ClosedWait::ClosedWait() : GuoBiaoPointDataBase(CLOSED_WAIT, GuoBiaoHandFacts::kClosedWaitShape) {}

// waitKind returns one value, so a hand cannot match both here and in EdgeWait.
bool ClosedWait::matches(const GuoBiaoHandFacts& facts) const { return GuoBiaoPointRules::waitKind(facts) == CLOSED_WAIT; }

}  // namespace mj
