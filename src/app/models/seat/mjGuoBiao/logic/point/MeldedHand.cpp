/*
 * Matches a win on another player's tile with four open melds, which leaves only the pair in hand.
 */
#include "app/models/seat/mjGuoBiao/logic/point/MeldedHand.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"

namespace mj {

MeldedHand::MeldedHand() : GuoBiaoPointDataBase(MELDED_HAND) {}

bool MeldedHand::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::openMeldCount(data) == 4 && !data.getIsSelfDraw();
}

}  // namespace mj
