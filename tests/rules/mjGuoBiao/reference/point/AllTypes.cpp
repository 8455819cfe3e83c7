#include "rules/mjGuoBiao/reference/point/AllTypes.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

AllTypes::AllTypes() : GuoBiaoPointDataBase(ALL_TYPES) {}

bool AllTypes::isMatch(const MjData& data) const {
  bool seen[6] = {};
  int kinds = 0;
  auto see = [&](int kind) {
    if (kind >= 1 && kind <= 5 && !seen[kind]) {
      seen[kind] = true;
      ++kinds;
    }
  };
  // Five sets and a pair, or seven pairs; a knitted straight holds all three suits.
  for (const auto& group : data.getAllPairData()) {
    if (group->getAction() == MjPairType::kKnittedStraight) {
      for (int suit : {kWanType, kSuoType, kTongType}) see(suit);
    } else if (const auto& card = group->getCardData()) {
      see(card->isDragonCard() ? 5 : card->getType());  // dragons are a kind of their own
    }
  }
  return kinds == 5;
}

}  // namespace mj::reference
