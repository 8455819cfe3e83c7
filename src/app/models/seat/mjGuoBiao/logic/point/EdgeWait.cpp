/*
 * Matches when waitKind returns EDGE_WAIT, the same helper result that ClosedWait compares with
 * its own id.
 */
#include "app/models/seat/mjGuoBiao/logic/point/EdgeWait.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"

namespace mj {

EdgeWait::EdgeWait() : GuoBiaoPointDataBase(EDGE_WAIT) {}

bool EdgeWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == EDGE_WAIT; }

}  // namespace mj
