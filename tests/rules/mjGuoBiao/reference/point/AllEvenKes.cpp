/*
 * Matches four kes and a pair when one shared test, suited and even, holds for all five.
 */
#include "rules/mjGuoBiao/reference/point/AllEvenKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

AllEvenKes::AllEvenKes() : GuoBiaoPointDataBase(ALL_EVEN_KES) {}

bool AllEvenKes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  auto even = [](auto& c) { return c.isOrdinalCard() && c.getNum() % 2 == 0; };
  const auto& kes = data.getAllKeCardData();
  // The size test makes the count of 4 mean every ke.
  return kes.size() == 4 && R::countIf(kes, even) == 4 && R::pairIs(data, even);
}

}  // namespace mj::reference
