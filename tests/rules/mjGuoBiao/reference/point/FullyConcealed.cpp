/*
 * Matches a hand with no open meld that was self-drawn; ConcealedHand makes the same meld test but
 * wants the opposite draw flag.
 */
#include "rules/mjGuoBiao/reference/point/FullyConcealed.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

FullyConcealed::FullyConcealed() : GuoBiaoPointDataBase(FULLY_CONCEALED) {}

bool FullyConcealed::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::openMeldCount(data) == 0 && data.getIsSelfDraw();
}

}  // namespace mj::reference
