/*
 * Recognises a last-tile claim purely from a flag on the hand data; neither the wall nor the
 * winning tile is examined here.
 */
#include "rules/mjGuoBiao/point/LastCardClaim.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

LastCardClaim::LastCardClaim() : GuoBiaoPointDataBase(LAST_CARD_CLAIM, GuoBiaoHandFacts::kWinLastCardClaim) {}

bool LastCardClaim::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsWinLastCardClaim();
}

}  // namespace mj
