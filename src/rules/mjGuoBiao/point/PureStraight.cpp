/*
 * Finds three chows that run from 1 to 9 in one suit, and leaves it to the set account whether
 * they may still count together.
 */
#include "rules/mjGuoBiao/point/PureStraight.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

PureStraight::PureStraight() : GuoBiaoPointDataBase(PURE_STRAIGHT, GuoBiaoHandFacts::kChows3) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b, auto& c) {
  // The numbers are those of the middle tiles, so only 2, 5, 8 can satisfy both steps, and only in
  // that order.
  return b.getType() == a.getType() && c.getType() == a.getType() && b.getNum() == a.getNum() + 3 &&
         c.getNum() == b.getNum() + 3;
};
}  // namespace

bool PureStraight::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::anyThree(facts.chows(), kRule);
}

int PureStraight::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const {
  return account.takeChowTriple(kRule);
}

}  // namespace mj
