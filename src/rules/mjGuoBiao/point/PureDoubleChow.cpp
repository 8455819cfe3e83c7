/*
 * Finds two chows with the same id, and leaves it to the set account how many such pairs may
 * count.
 */
#include "rules/mjGuoBiao/point/PureDoubleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

PureDoubleChow::PureDoubleChow() : GuoBiaoPointDataBase(PURE_DOUBLE_CHOW, GuoBiaoHandFacts::kChows2) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) { return a.getId() == b.getId(); };
}  // namespace

bool PureDoubleChow::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyTwo(facts.chows(), kRule);
}

// The count comes from the account and not from matches, which only tells that at least one pair
// exists.
int PureDoubleChow::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj
