/*
 * Relies on one MjData flag that joins both conditions, so neither the draw nor the wall is tested
 * separately here.
 */
#include "rules/mjGuoBiao/reference/point/SelfDrawLastCard.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

SelfDrawLastCard::SelfDrawLastCard() : GuoBiaoPointDataBase(SELF_DRAW_LAST_CARD) {}

bool SelfDrawLastCard::isMatch(const MjData& data) const {
  return data.getIsSelfDrawLastCard();
}

}  // namespace mj::reference
