/*
 * Matches seven groups whose cards are honours numbered 1 upwards in steps of one.
 */
#include "app/models/seat/mjGuoBiao/logic/point/SpecialSevenPairs.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

SpecialSevenPairs::SpecialSevenPairs() : GuoBiaoPointDataBase(SPECIAL_SEVEN_PAIRS) {}

bool SpecialSevenPairs::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto cards = R::groupCards(data);
  // The size test guards cards[0], and the null test must precede its use.
  return cards.size() == 7 && cards[0] && cards[0]->isHonorCard() && cards[0]->getNum() == 1 && R::risesBy(cards, 1);
}

}  // namespace mj
