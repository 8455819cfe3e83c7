/*
 * Finds two chows with the same number in different suits, using one rule for both the yes-or-no
 * test and the count. The test reads the hand's chow list, while the count comes from the set
 * account.
 */
#include "rules/mjGuoBiao/reference/point/MixedDoubleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

MixedDoubleChow::MixedDoubleChow() : GuoBiaoPointDataBase(MIXED_DOUBLE_CHOW) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) { return a.getNum() == b.getNum() && a.getType() != b.getType(); };
}  // namespace

bool MixedDoubleChow::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyTwo(data.getAllShunziCardData(), kRule);
}

// The hand is ignored; only the account decides the count.
int MixedDoubleChow::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj::reference
