#include "rules/mjGuoBiao/point/SingleWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

SingleWait::SingleWait() : GuoBiaoPointDataBase(SINGLE_WAIT) {}

bool SingleWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == SINGLE_WAIT; }

}  // namespace mj
