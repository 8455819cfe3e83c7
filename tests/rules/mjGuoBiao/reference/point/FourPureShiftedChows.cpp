/*
 * Matches four chows that climb by one constant step, and on a match claims all of them in the
 * account.
 */
#include "rules/mjGuoBiao/reference/point/FourPureShiftedChows.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

FourPureShiftedChows::FourPureShiftedChows() : GuoBiaoPointDataBase(FOUR_PURE_SHIFTED_CHOWS) {}

bool FourPureShiftedChows::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& chows = data.getAllShunziCardData();
  // The first two chows are indexed below, so this test must come first.
  if (chows.size() != 4) return false;
  // The first gap sets the step for the rest: 2, 3, 4, 6 gives 1 and fails at the last chow.
  int step = chows[1]->getNum() - chows[0]->getNum();
  return (step == 1 || step == 2) && R::risesBy(chows, step);
}

// The pattern uses all four chows.
int FourPureShiftedChows::getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const {
  // A failed match leaves the account untouched.
  if (!isMatch(data)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj::reference
