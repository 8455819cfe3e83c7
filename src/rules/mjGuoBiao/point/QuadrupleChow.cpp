/*
 * Recognises four chows that share one id, then claims all of them in the set account.
 */
#include "rules/mjGuoBiao/point/QuadrupleChow.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

QuadrupleChow::QuadrupleChow() : GuoBiaoPointDataBase(QUADRUPLE_CHOW, GuoBiaoHandFacts::kChows4) {}

bool QuadrupleChow::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& chows = facts.chows();
  // The size test must come first, since chows[0] does not exist in a hand without chows.
  return chows.size() == 4 && R::countIf(chows, [&](auto& c) { return c.getId() == chows[0].getId(); }) == 4;
}

// The pattern uses all four chows.
int QuadrupleChow::getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const {
  // The account is changed only after a match, so a failed test costs other patterns nothing.
  if (!matches(facts)) return 0;
  account.takeAllChows();
  return 1;
}

}  // namespace mj
