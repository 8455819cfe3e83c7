/*
 * Finds three chows of one suit rising by an even step, and leaves it to the set account whether
 * they may still count together.
 */
#include "rules/mjGuoBiao/point/PureShiftedChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

PureShiftedChows::PureShiftedChows() : GuoBiaoPointDataBase(PURE_SHIFTED_CHOWS, GuoBiaoHandFacts::kChows3) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // The first gap sets the step for the second: 2, 3, 4 and 2, 4, 6 pass, but 2, 3, 5 fails. Equal
  // chows give step 0 and are refused.
  int step = b.getNum() - a.getNum();
  return b.getType() == a.getType() && c.getType() == a.getType() && (step == 1 || step == 2) &&
         c.getNum() == b.getNum() + step;
};
}  // namespace

bool PureShiftedChows::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyThree(facts.chows(), kRule);
}

int PureShiftedChows::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj
