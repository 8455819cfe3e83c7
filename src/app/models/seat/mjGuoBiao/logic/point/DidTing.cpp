/*
 * Reports the ting flag carried by MjData and does not work out the wait itself.
 */
#include "app/models/seat/mjGuoBiao/logic/point/DidTing.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

DidTing::DidTing() : GuoBiaoPointDataBase(DID_TING) {}

bool DidTing::isMatch(const MjData& data) const {
  return data.getIsDidTing();
}

}  // namespace mj
