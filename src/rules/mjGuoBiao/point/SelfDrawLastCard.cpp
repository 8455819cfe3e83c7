/*
 * Matches on a single flag of the win record that already joins both conditions, so neither the
 * draw nor the wall is checked here.
 */
#include "rules/mjGuoBiao/point/SelfDrawLastCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

SelfDrawLastCard::SelfDrawLastCard()
    : GuoBiaoPointDataBase(SELF_DRAW_LAST_CARD, GuoBiaoHandFacts::kSelfDrawLastCard) {}

bool SelfDrawLastCard::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsSelfDrawLastCard();
}

}  // namespace mj
