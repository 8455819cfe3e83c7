/*
 * Accepts seven pairs of consecutive numbers in one suit.
 */
#include "rules/mjGuoBiao/reference/point/SevenShiftedPairs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

SevenShiftedPairs::SevenShiftedPairs() : GuoBiaoPointDataBase(SEVEN_SHIFTED_PAIRS) {}

bool SevenShiftedPairs::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // Stops other hand shapes before cards[0] is read.
  if (data.getAllPairData().size() != 7) return false;
  const auto cards = R::groupCards(data);
  // Seven steps from 3 end at 3 + 6 = 9, so no higher start fits.
  return cards[0] && cards[0]->isOrdinalCard() && cards[0]->getNum() <= 3 && R::risesBy(cards, 1);
}

}  // namespace mj::reference
