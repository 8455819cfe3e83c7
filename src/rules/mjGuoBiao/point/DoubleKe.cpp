/*
 * Uses one rule for two questions: matches asks whether any two kes fit it, and getMatchCount asks
 * the set account how many such pairs count.
 */
#include "rules/mjGuoBiao/point/DoubleKe.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/GuoBiaoSetAccount.h"

namespace mj {

DoubleKe::DoubleKe() : GuoBiaoPointDataBase(DOUBLE_KE, GuoBiaoHandFacts::kKes2) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) {
  // Kes of 3 in characters and 3 in dots fit; an honour ke fails before any number is compared.
  return a.isOrdinalCard() && b.isOrdinalCard() && a.getNum() == b.getNum();
};
}  // namespace

bool DoubleKe::matches(const GuoBiaoHandFacts& facts) const { return GuoBiaoPointRules::anyTwo(facts.kes(), kRule); }

// The count can depend on what earlier patterns took from the account, so the order of calls
// matters.
int DoubleKe::getMatchCount(const GuoBiaoHandFacts&, GuoBiaoSetAccount& account) const { return account.takeKePairs(kRule); }

}  // namespace mj
