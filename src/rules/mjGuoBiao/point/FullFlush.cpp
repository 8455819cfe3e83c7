/*
 * Takes the type of the first group's tile and requires each group to be suited and of that same
 * type.
 */
#include "rules/mjGuoBiao/point/FullFlush.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

FullFlush::FullFlush() : GuoBiaoPointDataBase(FULL_FLUSH, GuoBiaoHandFacts::kGroups) {}

bool FullFlush::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& groups = facts.groups();
  // Guards the read of the first card below; a hand without groups is no match.
  if (groups.empty() || !groups[0].hasCard()) return false;
  int type = groups[0].card().getType();
  return R::everyGroup(facts, [&](auto& g) {
    // Equal types alone would not be enough, since honours can share a type as well.
    return g.hasCard() && g.card().isOrdinalCard() && g.card().getType() == type;
  });
}

}  // namespace mj
