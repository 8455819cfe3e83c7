/*
 * Matches a five-group hand in which all five kinds of tile, numbered 1 to 5, appear.
 */
#include "app/models/seat/mjGuoBiao/logic/point/AllTypes.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AllTypes::AllTypes() : GuoBiaoPointDataBase(ALL_TYPES) {}

bool AllTypes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  if (data.getAllPairData().size() != 5) return false;
  bool seen[6] = {};
  int kinds = 0;
  R::forEachGroupCard(data, [&](auto& card) {
    int kind = card.isDragonCard() ? 5 : card.getType();  // dragons are a kind of their own
    // A kind counts once however many cards share it, and the range test keeps the index inside
    // seen.
    if (kind >= 1 && kind <= 5 && !seen[kind]) {
      seen[kind] = true;
      ++kinds;
    }
  });
  return kinds == 5;
}

}  // namespace mj
