/*
 * Matches two chows of the same number in different suits and can also count such pairs.
 */
#include "app/models/seat/mjGuoBiao/logic/point/MixedDoubleChow.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoSetAccount.h"

namespace mj {

MixedDoubleChow::MixedDoubleChow() : GuoBiaoPointDataBase(MIXED_DOUBLE_CHOW) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) { return a.getNum() == b.getNum() && a.getType() != b.getType(); };
}  // namespace

// Answers only whether one such pair exists.
bool MixedDoubleChow::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyTwo(data.getAllShunziCardData(), kRule);
}

// Counts through the account rather than the hand, and uses the same rule as isMatch so that the
// two agree on what a pair is.
int MixedDoubleChow::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj
