#include "rules/mjGuoBiao/point/EdgeWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

EdgeWait::EdgeWait() : GuoBiaoPointDataBase(EDGE_WAIT) {}

bool EdgeWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == EDGE_WAIT; }

}  // namespace mj
