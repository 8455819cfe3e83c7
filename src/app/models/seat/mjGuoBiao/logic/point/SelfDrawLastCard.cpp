/*
 * Scores self-drawing the last card through one combined MjData flag, not by testing self-draw and
 * last card separately.
 */
#include "app/models/seat/mjGuoBiao/logic/point/SelfDrawLastCard.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

SelfDrawLastCard::SelfDrawLastCard() : GuoBiaoPointDataBase(SELF_DRAW_LAST_CARD) {}

bool SelfDrawLastCard::isMatch(const MjData& data) const {
  return data.getIsSelfDrawLastCard();
}

}  // namespace mj
