#include "rules/mjGuoBiao/point/LastCardClaim.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

LastCardClaim::LastCardClaim() : GuoBiaoPointDataBase(LAST_CARD_CLAIM) {}

bool LastCardClaim::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsWinLastCardClaim();
}

}  // namespace mj
