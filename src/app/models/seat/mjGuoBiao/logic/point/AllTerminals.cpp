/*
 * Matches a hand of four kes and a pair, all of terminal tiles.
 */
#include "app/models/seat/mjGuoBiao/logic/point/AllTerminals.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AllTerminals::AllTerminals() : GuoBiaoPointDataBase(ALL_TERMINALS) {}

bool AllTerminals::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // Both fours are needed: the size fixes the shape, and the count shows that none of those kes is
  // a non-terminal.
  return kes.size() == 4 && R::countIf(kes, [](auto& c) { return c.isTerminalCard(); }) == 4 &&
         R::pairIs(data, [](auto& c) { return c.isTerminalCard(); });
}

}  // namespace mj
