/*
 * Recognises two dragon kes beside a dragon pair by counting kes that pass a dragon test and then
 * applying the same test to the pair.
 */
#include "rules/mjGuoBiao/point/LittleThreeDragons.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

LittleThreeDragons::LittleThreeDragons()
    : GuoBiaoPointDataBase(LITTLE_THREE_DRAGONS, GuoBiaoHandFacts::kKes2 | GuoBiaoHandFacts::kPair) {}

bool LittleThreeDragons::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  // Kes of other kinds are ignored: two dragon kes and one suited ke still count 2.
  return kes.size() >= 2 && R::countIf(kes, [](auto& c) { return c.isDragonCard(); }) == 2 &&
         R::pairIs(facts, [](auto& c) { return c.isDragonCard(); });
}

}  // namespace mj
