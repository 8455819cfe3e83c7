/*
 * Combines the open meld count with the way of winning: four open melds still fail when the
 * winning tile is self-drawn.
 */
#include "rules/mjGuoBiao/reference/point/MeldedHand.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

MeldedHand::MeldedHand() : GuoBiaoPointDataBase(MELDED_HAND) {}

bool MeldedHand::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::openMeldCount(data) == 4 && !data.getIsSelfDraw();
}

}  // namespace mj::reference
