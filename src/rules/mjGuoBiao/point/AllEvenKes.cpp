/*
 * Tests the four kes and the pair with one shared predicate, so a single odd or honour tile among
 * them rejects the hand.
 */
#include "rules/mjGuoBiao/point/AllEvenKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

AllEvenKes::AllEvenKes() : GuoBiaoPointDataBase(ALL_EVEN_KES, GuoBiaoHandFacts::kKes4 | GuoBiaoHandFacts::kPair) {}

bool AllEvenKes::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  // The suit test guards the number test, so an honour never passes on its number.
  auto even = [](auto& c) { return c.isOrdinalCard() && c.getNum() % 2 == 0; };
  const auto& kes = facts.kes();
  return kes.size() == 4 && R::countIf(kes, even) == 4 && R::pairIs(facts, even);
}

}  // namespace mj
