/*
 * Finds two chows of one suit that lie three numbers apart, with one rule shared by the yes-or-no
 * test and the count.
 */
#include "rules/mjGuoBiao/point/ShortStraight.h"

#include <cstdlib>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

ShortStraight::ShortStraight() : GuoBiaoPointDataBase(SHORT_STRAIGHT, GuoBiaoHandFacts::kChows2) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) {
  // A chow's number is its middle tile, so 2 and 5 stand for 1-2-3 and 4-5-6; abs accepts either
  // order.
  return a.getType() == b.getType() && std::abs(a.getNum() - b.getNum()) == 3;
};
}  // namespace

bool ShortStraight::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyTwo(facts.chows(), kRule);
}

int ShortStraight::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj
