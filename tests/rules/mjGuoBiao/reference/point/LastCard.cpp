/*
 * Passes on the last-card flag from the hand data and does no tile counting of its own.
 */
#include "rules/mjGuoBiao/reference/point/LastCard.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

LastCard::LastCard() : GuoBiaoPointDataBase(LAST_CARD) {}

bool LastCard::isMatch(const MjData& data) const {
  return data.getIsWinLastCard();
}

}  // namespace mj::reference
