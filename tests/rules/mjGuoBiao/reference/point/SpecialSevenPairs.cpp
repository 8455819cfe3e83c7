/*
 * Matches seven pairs that climb one by one from the first honour.
 */
#include "rules/mjGuoBiao/reference/point/SpecialSevenPairs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

SpecialSevenPairs::SpecialSevenPairs() : GuoBiaoPointDataBase(SPECIAL_SEVEN_PAIRS) {}

bool SpecialSevenPairs::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  if (data.getAllPairData().size() != 7) return false;
  const auto cards = R::groupCards(data);
  // Starting at honour 1 and rising by 1 across seven pairs ends at honour 7, so no honour can
  // repeat.
  return cards[0] && cards[0]->isHonorCard() && cards[0]->getNum() == 1 && R::risesBy(cards, 1);
}

}  // namespace mj::reference
