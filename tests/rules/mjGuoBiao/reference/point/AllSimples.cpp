/*
 * Matches when no group is a knitted straight or contains a terminal or an honour.
 */
#include "rules/mjGuoBiao/reference/point/AllSimples.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

AllSimples::AllSimples() : GuoBiaoPointDataBase(ALL_SIMPLES) {}

bool AllSimples::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // A knitted straight holds 1s and 9s.
  return R::everyGroup(data, [](auto& g) {
    // The number of groups is not tested, so seven pairs of simples can match too.
    return g.getAction() != MjPairType::kKnittedStraight && !g.containTerminal() && !g.containHonor();
  });
}

}  // namespace mj::reference
