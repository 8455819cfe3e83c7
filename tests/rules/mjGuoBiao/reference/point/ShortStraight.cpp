/*
 * Matches two chows of one suit three numbers apart; one rule serves both the yes/no check and the
 * count taken from the shared set account.
 */
#include "rules/mjGuoBiao/reference/point/ShortStraight.h"

#include <cstdlib>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

ShortStraight::ShortStraight() : GuoBiaoPointDataBase(SHORT_STRAIGHT) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) {
  // The absolute distance makes order irrelevant: 2 then 5 matches just as 5 then 2 does.
  return a.getType() == b.getType() && std::abs(a.getNum() - b.getNum()) == 3;
};
}  // namespace

bool ShortStraight::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyTwo(data.getAllShunziCardData(), kRule);
}

int ShortStraight::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowPairs(kRule);
}

}  // namespace mj::reference
