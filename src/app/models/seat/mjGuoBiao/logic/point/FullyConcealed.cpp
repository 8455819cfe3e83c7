/*
 * Matches a self-drawn win with no open melds; the self-draw test keeps it from overlapping with
 * ConcealedHand.
 */
#include "app/models/seat/mjGuoBiao/logic/point/FullyConcealed.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"

namespace mj {

FullyConcealed::FullyConcealed() : GuoBiaoPointDataBase(FULLY_CONCEALED) {}

bool FullyConcealed::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::openMeldCount(data) == 0 && data.getIsSelfDraw();
}

}  // namespace mj
