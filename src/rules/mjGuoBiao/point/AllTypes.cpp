#include "rules/mjGuoBiao/point/AllTypes.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

AllTypes::AllTypes() : GuoBiaoPointDataBase(ALL_TYPES, GuoBiaoHandFacts::kGroups) {}

bool AllTypes::matches(const GuoBiaoHandFacts& facts) const {
  bool seen[6] = {};
  int kinds = 0;
  auto see = [&](int kind) {
    if (kind >= 1 && kind <= 5 && !seen[kind]) {
      seen[kind] = true;
      ++kinds;
    }
  };
  // Four sets and a pair, seven pairs, or a knitted straight beside a set and a pair.
  for (const auto& group : facts.groups()) {
    if (group.getAction() == MjPairType::kKnittedStraight) {
      for (int suit : {kWanType, kSuoType, kTongType}) see(suit);
    } else if (group.hasCard()) {
      see(group.card().isDragonCard() ? 5 : group.card().getType());  // dragons are a kind of their own
    }
  }
  return kinds == 5;
}

}  // namespace mj
