/*
 * Recognises a single wait by comparing waitKind's result with this point's own id; any other
 * result means no match.
 */
#include "app/models/seat/mjGuoBiao/logic/point/SingleWait.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"

namespace mj {

SingleWait::SingleWait() : GuoBiaoPointDataBase(SINGLE_WAIT) {}

bool SingleWait::isMatch(const MjData& data) const { return GuoBiaoPointRules::waitKind(data) == SINGLE_WAIT; }

}  // namespace mj
