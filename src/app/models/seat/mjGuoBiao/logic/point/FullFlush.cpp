/*
 * Matches when all group cards are suited and share the first card's type; an empty list fails.
 */
#include "app/models/seat/mjGuoBiao/logic/point/FullFlush.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

FullFlush::FullFlush() : GuoBiaoPointDataBase(FULL_FLUSH) {}

bool FullFlush::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto cards = R::groupCards(data);
  return !cards.empty() && std::all_of(cards.begin(), cards.end(), [&](const CardDataPtr& c) {
    // A null first card fails at once, so cards[0] is never dereferenced as null.
    return c && c->isOrdinalCard() && c->getType() == cards[0]->getType();
  });
}

}  // namespace mj
