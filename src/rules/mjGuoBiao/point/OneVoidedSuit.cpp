/*
 * Recognises a hand that uses exactly two suits by marking each suit seen among the group cards.
 */
#include "rules/mjGuoBiao/point/OneVoidedSuit.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

OneVoidedSuit::OneVoidedSuit() : GuoBiaoPointDataBase(ONE_VOIDED_SUIT, GuoBiaoHandFacts::kGroups) {}

bool OneVoidedSuit::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  bool suits[4] = {};
  R::forEachGroupCard(facts, [&](auto& card) {
    // Honours must be skipped before the type is used as an index. Two marked suits add up as 1 +
    // 1 + 0 = 2.
    if (card.isOrdinalCard()) suits[card.getType()] = true;
  });
  // A knitted straight holds all three suits.
  return !facts.hasKnittedStraight() && suits[kWanType] + suits[kSuoType] + suits[kTongType] == 2;
}

}  // namespace mj
