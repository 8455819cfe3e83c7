#include "app/models/seat/mjGuoBiao/logic/point/AllTypes.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AllTypes::AllTypes() : GuoBiaoPointDataBase(ALL_TYPES) {}

bool AllTypes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto cards = R::groupCards(data);
  if (cards.size() != 5) return false;
  bool seen[6] = {};
  for (const auto& card : cards) {
    if (!card) return false;
    int kind = card->isDragonCard() ? 5 : card->getType();  // dragons are a kind of their own
    if (kind < 1 || kind > 5 || seen[kind]) return false;
    seen[kind] = true;
  }
  return true;
}

}  // namespace mj
