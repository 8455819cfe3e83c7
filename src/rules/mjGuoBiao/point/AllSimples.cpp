/*
 * Rejects the hand if one group is a knitted straight or holds a terminal or an honour.
 */
#include "rules/mjGuoBiao/point/AllSimples.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

AllSimples::AllSimples() : GuoBiaoPointDataBase(ALL_SIMPLES, GuoBiaoHandFacts::kSimples) {}

bool AllSimples::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  // A knitted straight holds 1s and 9s.
  return R::everyGroup(facts, [](auto& g) {
    // No group count is asked for, so seven pairs of 2 to 8 pass this test as well as four sets
    // and a pair.
    return g.getAction() != MjPairType::kKnittedStraight && !g.containTerminal() && !g.containHonor();
  });
}

}  // namespace mj
