/*
 * Matches a win on another player's tile with no open melds; FullyConcealed takes the same hand
 * when self-drawn.
 */
#include "app/models/seat/mjGuoBiao/logic/point/ConcealedHand.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"

namespace mj {

ConcealedHand::ConcealedHand() : GuoBiaoPointDataBase(CONCEALED_HAND) {}

bool ConcealedHand::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::openMeldCount(data) == 0 && !data.getIsSelfDraw();
}

}  // namespace mj
