/*
 * Matches a hand with no open meld that was not self-drawn; FullyConcealed takes the self-drawn
 * case, so the two exclude each other.
 */
#include "rules/mjGuoBiao/reference/point/ConcealedHand.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

ConcealedHand::ConcealedHand() : GuoBiaoPointDataBase(CONCEALED_HAND) {}

bool ConcealedHand::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::openMeldCount(data) == 0 && !data.getIsSelfDraw();
}

}  // namespace mj::reference
