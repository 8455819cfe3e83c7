/*
 * Matches four kes and a pair when one shared terminal test holds for all five.
 */
#include "rules/mjGuoBiao/reference/point/AllTerminals.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

AllTerminals::AllTerminals() : GuoBiaoPointDataBase(ALL_TERMINALS) {}

bool AllTerminals::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  auto terminal = [](auto& c) { return c.isTerminalCard(); };
  // With the size fixed at 4, a count of 4 leaves no ke outside the test.
  return kes.size() == 4 && R::countIf(kes, terminal) == 4 && R::pairIs(data, terminal);
}

}  // namespace mj::reference
