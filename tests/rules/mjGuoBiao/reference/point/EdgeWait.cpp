/*
 * Matches when the shared waitKind helper answers EDGE_WAIT, the same call that ClosedWait
 * compares with its own id.
 */
#include "rules/mjGuoBiao/reference/point/EdgeWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

EdgeWait::EdgeWait() : GuoBiaoPointDataBase(EDGE_WAIT) {}

bool EdgeWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == EDGE_WAIT; }

}  // namespace mj::reference
