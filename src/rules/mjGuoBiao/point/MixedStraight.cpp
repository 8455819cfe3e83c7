/*
 * Finds three chows that run from 1 to 9 across three suits, and leaves it to the set account
 * whether they may still count together.
 */
#include "rules/mjGuoBiao/point/MixedStraight.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

MixedStraight::MixedStraight() : GuoBiaoPointDataBase(MIXED_STRAIGHT, GuoBiaoHandFacts::kChows3) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // A chow's number is its middle tile, so two steps of 3 fit only 2, 5, 8, given in that order.
  return GuoBiaoPointRules::threeSuits(a, b, c) && b.getNum() == a.getNum() + 3 && c.getNum() == b.getNum() + 3;
};
}  // namespace

bool MixedStraight::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyThree(facts.chows(), kRule);
}

int MixedStraight::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj
