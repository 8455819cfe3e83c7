/*
 * Finds three chows in three suits whose numbers rise by one, and leaves it to the set account
 * whether they may still count together.
 */
#include "rules/mjGuoBiao/point/MixedShiftedChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

MixedShiftedChows::MixedShiftedChows() : GuoBiaoPointDataBase(MIXED_SHIFTED_CHOWS, GuoBiaoHandFacts::kChows3) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // The rule depends on order, with a lowest and c highest: 3, 4, 5 passes, while the same chows
  // given as 4, 3, 5 fail.
  return GuoBiaoPointRules::threeSuits(a, b, c) && b.getNum() == a.getNum() + 1 && c.getNum() == b.getNum() + 1;
};
}  // namespace

bool MixedShiftedChows::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyThree(facts.chows(), kRule);
}

int MixedShiftedChows::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj
