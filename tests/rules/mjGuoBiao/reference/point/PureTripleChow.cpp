/*
 * Finds three identical chows by id, with one rule shared by the hand test and the account count.
 * The test sees the hand's chows; the count goes through the account.
 */
#include "rules/mjGuoBiao/reference/point/PureTripleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

PureTripleChow::PureTripleChow() : GuoBiaoPointDataBase(PURE_TRIPLE_CHOW) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) { return a.getId() == b.getId() && b.getId() == c.getId(); };
}  // namespace

bool PureTripleChow::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyThree(data.getAllShunziCardData(), kRule);
}

// The hand is ignored, so the account must already describe it.
int PureTripleChow::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj::reference
