/*
 * Matches when the shared waitKind helper answers CLOSED_WAIT; the wait itself is worked out
 * there, not here.
 */
#include "rules/mjGuoBiao/reference/point/ClosedWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

ClosedWait::ClosedWait() : GuoBiaoPointDataBase(CLOSED_WAIT) {}

bool ClosedWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == CLOSED_WAIT; }

}  // namespace mj::reference
