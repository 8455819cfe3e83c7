/*
 * Reports the last-card-claim flag in MjData, which is separate from the flag that LastCard reads.
 */
#include "app/models/seat/mjGuoBiao/logic/point/LastCardClaim.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

LastCardClaim::LastCardClaim() : GuoBiaoPointDataBase(LAST_CARD_CLAIM) {}

bool LastCardClaim::isMatch(const MjData& data) const {
  return data.getIsWinLastCardClaim();
}

}  // namespace mj
