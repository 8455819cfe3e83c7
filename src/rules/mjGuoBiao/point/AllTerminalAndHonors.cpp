/*
 * Accepts four kes when every group, the pair included, has a terminal or an honour and each kind
 * turns up at least once.
 */
#include "rules/mjGuoBiao/point/AllTerminalAndHonors.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

AllTerminalAndHonors::AllTerminalAndHonors()
    : GuoBiaoPointDataBase(ALL_TERMINAL_AND_HONORS, GuoBiaoHandFacts::kKes4 | GuoBiaoHandFacts::kOutside) {}

bool AllTerminalAndHonors::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& groups = facts.groups();
  auto terminal = [](auto& g) { return g.containTerminal(); };
  auto honor = [](auto& g) { return g.containHonor(); };
  // everyGroup alone would also pass a hand of terminals only or honours only; the two any_of
  // searches demand both. Kes of 1s and 9s with a pair of 1s fail for want of an honour.
  return facts.kes().size() == 4 && R::everyGroup(facts, [&](auto& g) { return terminal(g) || honor(g); }) &&
         std::any_of(groups.begin(), groups.end(), [&](auto& g) { return terminal(g); }) &&
         std::any_of(groups.begin(), groups.end(), [&](auto& g) { return honor(g); });
}

}  // namespace mj
