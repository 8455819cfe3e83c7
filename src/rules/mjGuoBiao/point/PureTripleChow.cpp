/*
 * Finds three chows with the same id, and leaves it to the set account whether they may still
 * count together.
 */
#include "rules/mjGuoBiao/point/PureTripleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

PureTripleChow::PureTripleChow() : GuoBiaoPointDataBase(PURE_TRIPLE_CHOW, GuoBiaoHandFacts::kChows3) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) { return a.getId() == b.getId() && b.getId() == c.getId(); };
}  // namespace

bool PureTripleChow::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyThree(facts.chows(), kRule);
}

// A fourth equal chow does not change the test in matches; what may be combined is settled by the
// account alone.
int PureTripleChow::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj
