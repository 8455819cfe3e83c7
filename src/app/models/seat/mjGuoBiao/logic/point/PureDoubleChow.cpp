/*
 * Finds two identical chows and counts such pairs for scoring. One comparison, kRule, serves both
 * the yes/no test and the count, so they agree on what a pair is.
 */
#include "app/models/seat/mjGuoBiao/logic/point/PureDoubleChow.h"

#include "app/models/seat/mahjongLogic/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoSetAccount.h"

namespace mj {

PureDoubleChow::PureDoubleChow() : GuoBiaoPointDataBase(PURE_DOUBLE_CHOW) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) { return a.getId() == b.getId(); };
}  // namespace

bool PureDoubleChow::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyTwo(data.getAllShunziCardData(), kRule);
}

// The hand data is ignored here: the count comes from the account.
int PureDoubleChow::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj
