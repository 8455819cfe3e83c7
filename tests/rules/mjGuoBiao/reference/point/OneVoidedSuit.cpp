/*
 * Marks the suits seen in the hand's groups and accepts exactly two.
 */
#include "rules/mjGuoBiao/reference/point/OneVoidedSuit.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

OneVoidedSuit::OneVoidedSuit() : GuoBiaoPointDataBase(ONE_VOIDED_SUIT) {}

bool OneVoidedSuit::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // Indexed by card type, so ordinal type values must stay below 4. The flags add as 0 or 1,
  // making their sum the suit count.
  bool suits[4] = {};
  R::forEachGroupCard(data, [&](auto& card) {
    if (card.isOrdinalCard()) suits[card.getType()] = true;
  });
  // A knitted straight holds all three suits.
  return !data.getKnittedStraight() && suits[kWanType] + suits[kSuoType] + suits[kTongType] == 2;
}

}  // namespace mj::reference
