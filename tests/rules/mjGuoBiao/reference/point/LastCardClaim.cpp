/*
 * Reports a win on another seat's tile with an empty wall straight from the flag MjData carries,
 * without inspecting tiles.
 */
#include "rules/mjGuoBiao/reference/point/LastCardClaim.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

LastCardClaim::LastCardClaim() : GuoBiaoPointDataBase(LAST_CARD_CLAIM) {}

bool LastCardClaim::isMatch(const MjData& data) const {
  return data.getIsWinLastCardClaim();
}

}  // namespace mj::reference
