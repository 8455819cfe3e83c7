/*
 * Matches when waitKind settles on the edge wait for the hand.
 */
#include "rules/mjGuoBiao/point/EdgeWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

EdgeWait::EdgeWait() : GuoBiaoPointDataBase(EDGE_WAIT, GuoBiaoHandFacts::kEdgeWaitShape) {}

// The shape checks sit in waitKind, which ClosedWait shares, so a change there affects both
// patterns.
bool EdgeWait::matches(const GuoBiaoHandFacts& facts) const { return GuoBiaoPointRules::waitKind(facts) == EDGE_WAIT; }

}  // namespace mj
