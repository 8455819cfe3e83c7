/*
 * Applies one terminal test to the four kes and to the pair, so one honour or middle number
 * rejects the hand.
 */
#include "rules/mjGuoBiao/point/AllTerminals.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

AllTerminals::AllTerminals() : GuoBiaoPointDataBase(ALL_TERMINALS, GuoBiaoHandFacts::kKes4 | GuoBiaoHandFacts::kPair) {}

bool AllTerminals::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  auto terminal = [](auto& c) { return c.isTerminalCard(); };
  // The pair needs its own check: four terminal kes with a pair of 5s fail at pairIs.
  return kes.size() == 4 && R::countIf(kes, terminal) == 4 && R::pairIs(facts, terminal);
}

}  // namespace mj
