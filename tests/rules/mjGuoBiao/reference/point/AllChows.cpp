/*
 * Matches four chows and a suited pair, where a knitted straight weighs as much as three chows.
 */
#include "rules/mjGuoBiao/reference/point/AllChows.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

AllChows::AllChows() : GuoBiaoPointDataBase(ALL_CHOWS) {}

bool AllChows::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // A knitted straight stands for three chows.
  const std::size_t chows = data.getAllShunziCardData().size() + (data.getKnittedStraight() ? 3 : 0);
  // With a knitted straight, one plain chow completes the count: 1 + 3 = 4.
  return chows == 4 && R::pairIs(data, [](auto& c) { return c.isOrdinalCard(); });
}

}  // namespace mj::reference
