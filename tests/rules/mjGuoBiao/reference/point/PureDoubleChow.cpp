/*
 * Finds two identical chows by comparing ids, with one rule shared by the hand test and the
 * account count. The test sees the hand's chows; the count goes through the account.
 */
#include "rules/mjGuoBiao/reference/point/PureDoubleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

PureDoubleChow::PureDoubleChow() : GuoBiaoPointDataBase(PURE_DOUBLE_CHOW) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) { return a.getId() == b.getId(); };
}  // namespace

bool PureDoubleChow::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyTwo(data.getAllShunziCardData(), kRule);
}

// The hand is ignored, so the account must already describe it.
int PureDoubleChow::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj::reference
