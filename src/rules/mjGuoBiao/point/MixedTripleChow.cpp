/*
 * Finds three chows of the same number in three different suits, and leaves it to the set account
 * whether they may still count together.
 */
#include "rules/mjGuoBiao/point/MixedTripleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

MixedTripleChow::MixedTripleChow() : GuoBiaoPointDataBase(MIXED_TRIPLE_CHOW, GuoBiaoHandFacts::kChows3) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // Order does not matter here, and comparing neighbours is enough: a equal to b and b equal to c
  // makes all three equal.
  return GuoBiaoPointRules::threeSuits(a, b, c) && a.getNum() == b.getNum() && b.getNum() == c.getNum();
};
}  // namespace

bool MixedTripleChow::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyThree(facts.chows(), kRule);
}

int MixedTripleChow::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj
