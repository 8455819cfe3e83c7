/*
 * Matches four kes and a pair in which every group has a terminal or an honour and each kind
 * appears at least once.
 */
#include "rules/mjGuoBiao/reference/point/AllTerminalAndHonors.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

AllTerminalAndHonors::AllTerminalAndHonors() : GuoBiaoPointDataBase(ALL_TERMINAL_AND_HONORS) {}

bool AllTerminalAndHonors::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& groups = data.getAllPairData();
  auto terminal = [](auto& g) { return g.containTerminal(); };
  auto honor = [](auto& g) { return g.containHonor(); };
  // Four kes leave no room for a chow such as 1-2-3, which also contains a terminal.
  return data.getAllKeCardData().size() == 4 && R::everyGroup(data, [&](auto& g) { return terminal(g) || honor(g); }) &&
         std::any_of(groups.begin(), groups.end(), [&](auto& g) { return terminal(*g); }) &&
         std::any_of(groups.begin(), groups.end(), [&](auto& g) { return honor(*g); });
}

}  // namespace mj::reference
