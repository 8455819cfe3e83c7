/*
 * Finds a 1 to 9 run in one suit, with one rule shared by the hand test and the account count.
 */
#include "rules/mjGuoBiao/reference/point/PureStraight.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

PureStraight::PureStraight() : GuoBiaoPointDataBase(PURE_STRAIGHT) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // Numbers are those of the middle tiles, so 1-2-3, 4-5-6, 7-8-9 compare as 2, 5, 8.
  return b.getType() == a.getType() && c.getType() == a.getType() && b.getNum() == a.getNum() + 3 &&
         c.getNum() == b.getNum() + 3;
};
}  // namespace

bool PureStraight::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::anyThree(data.getAllShunziCardData(), kRule);
}

// The hand is unused; the account supplies the result.
int PureStraight::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj::reference
