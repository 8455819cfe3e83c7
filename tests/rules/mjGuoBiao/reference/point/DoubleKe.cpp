/*
 * Finds pairs of suited kes with equal numbers, using one rule both to detect the pattern and to
 * count it.
 */
#include "rules/mjGuoBiao/reference/point/DoubleKe.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mjGuoBiao/reference/GuoBiaoSetAccount.h"

namespace mj::reference {

DoubleKe::DoubleKe() : GuoBiaoPointDataBase(DOUBLE_KE) {}

namespace {
// The sets that make the pattern, in list order.
constexpr auto kRule = [](auto& a, auto& b) {
  // Both kes must be suited before their numbers are compared, which keeps honours out.
  return a.isOrdinalCard() && b.isOrdinalCard() && a.getNum() == b.getNum();
};
}  // namespace

bool DoubleKe::isMatch(const MjData& data) const { return GuoBiaoPointRules::anyTwo(data.getAllKeCardData(), kRule); }

// The count comes from the account's kes, not from the hand data.
int DoubleKe::getMatchCount(const MjData&, GuoBiaoSetAccount& account) const { return account.takeKePairs(kRule); }

}  // namespace mj::reference
