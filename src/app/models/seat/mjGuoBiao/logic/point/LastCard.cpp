/*
 * Reports the last-card flag in MjData, so the tile count must be settled before the call.
 */
#include "app/models/seat/mjGuoBiao/logic/point/LastCard.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

LastCard::LastCard() : GuoBiaoPointDataBase(LAST_CARD) {}

bool LastCard::isMatch(const MjData& data) const {
  return data.getIsWinLastCard();
}

}  // namespace mj
