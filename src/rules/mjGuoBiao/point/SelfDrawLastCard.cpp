#include "rules/mjGuoBiao/point/SelfDrawLastCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

SelfDrawLastCard::SelfDrawLastCard() : GuoBiaoPointDataBase(SELF_DRAW_LAST_CARD) {}

bool SelfDrawLastCard::isMatch(const MjData& data) const {
  return data.getIsSelfDrawLastCard();
}

}  // namespace mj
