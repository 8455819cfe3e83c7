/*
 * Accepts a hand whose chow count comes to exactly four and whose pair is a suited tile.
 */
#include "rules/mjGuoBiao/point/AllChows.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

AllChows::AllChows() : GuoBiaoPointDataBase(ALL_CHOWS, GuoBiaoHandFacts::kPair) {}

bool AllChows::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  // A knitted straight stands for three chows.
  const std::size_t chows = facts.chows().size() + (facts.hasKnittedStraight() ? 3 : 0);
  // One plain chow beside a knitted straight gives 1 + 3 = 4 and passes; an honour pair still
  // fails.
  return chows == 4 && R::pairIs(facts, [](auto& c) { return c.isOrdinalCard(); });
}

}  // namespace mj
