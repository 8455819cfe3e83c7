#include "rules/mjGuoBiao/point/ClosedWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

ClosedWait::ClosedWait() : GuoBiaoPointDataBase(CLOSED_WAIT) {}

bool ClosedWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == CLOSED_WAIT; }

}  // namespace mj
