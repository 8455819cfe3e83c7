/*
 * Finds two chows of the same number in different suits, and leaves it to the set account how many
 * such pairs may count.
 */
#include "rules/mjGuoBiao/point/MixedDoubleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

MixedDoubleChow::MixedDoubleChow() : GuoBiaoPointDataBase(MIXED_DOUBLE_CHOW, GuoBiaoHandFacts::kChows2) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) { return a.getNum() == b.getNum() && a.getType() != b.getType(); };
}  // namespace

bool MixedDoubleChow::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyTwo(facts.chows(), kRule);
}

// The hand facts are not needed, since the account picks the chows; sharing kRule with matches
// keeps both agreed on what a pair is.
int MixedDoubleChow::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj
