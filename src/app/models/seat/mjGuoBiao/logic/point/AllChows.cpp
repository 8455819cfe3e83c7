/*
 * Matches a hand with exactly four chows and a suited pair, where a knitted straight counts as
 * three of the chows.
 */
#include "app/models/seat/mjGuoBiao/logic/point/AllChows.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AllChows::AllChows() : GuoBiaoPointDataBase(ALL_CHOWS) {}

bool AllChows::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // A knitted straight stands for three chows.
  const std::size_t chows = data.getAllShunziCardData().size() + (data.getKnittedStraight() ? 3 : 0);
  // With a knitted straight, one ordinary chow completes the count: 1 + 3 = 4.
  return chows == 4 && R::pairIs(data, [](auto& c) { return c.isOrdinalCard(); });
}

}  // namespace mj
