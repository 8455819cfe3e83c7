/*
 * Takes the step from the first two chows, checks that the rest keep it, and on a match marks all
 * the chows as used in the set account.
 */
#include "rules/mjGuoBiao/point/FourPureShiftedChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

FourPureShiftedChows::FourPureShiftedChows()
    : GuoBiaoPointDataBase(FOUR_PURE_SHIFTED_CHOWS, GuoBiaoHandFacts::kChows4) {}

bool FourPureShiftedChows::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& chows = facts.chows();
  // Must come before the indexing below, which needs at least two chows.
  if (chows.size() != 4) return false;
  // Chows numbered 1, 2, 4, 5 give step 1 and then fail in risesBy; two equal chows give 0 and are
  // refused.
  int step = chows[1].getNum() - chows[0].getNum();
  return (step == 1 || step == 2) && R::risesBy(chows, step);
}

// The pattern uses all four chows.
int FourPureShiftedChows::getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const {
  // A failed match returns before the account is touched.
  if (!matches(facts)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj
