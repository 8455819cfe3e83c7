/*
 * Matches when the shared wait classification of the hand comes out as this pattern's own id.
 */
#include "rules/mjGuoBiao/reference/point/SingleWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

SingleWait::SingleWait() : GuoBiaoPointDataBase(SINGLE_WAIT) {}

bool SingleWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == SINGLE_WAIT; }

}  // namespace mj::reference
