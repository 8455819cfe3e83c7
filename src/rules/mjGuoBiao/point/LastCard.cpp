/*
 * Recognises a win on the last copy of a tile purely from a flag on the hand data; no tiles are
 * counted here.
 */
#include "rules/mjGuoBiao/point/LastCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

LastCard::LastCard() : GuoBiaoPointDataBase(LAST_CARD, GuoBiaoHandFacts::kWinLastCard) {}

bool LastCard::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsWinLastCard();
}

}  // namespace mj
