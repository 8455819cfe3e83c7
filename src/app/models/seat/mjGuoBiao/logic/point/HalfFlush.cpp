/*
 * Matches a hand that mixes honours with tiles of a single suit; either part missing means no
 * match.
 */
#include "app/models/seat/mjGuoBiao/logic/point/HalfFlush.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

HalfFlush::HalfFlush() : GuoBiaoPointDataBase(HALF_FLUSH) {}

bool HalfFlush::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto cards = R::groupCards(data);
  bool honor = false, suited = false;
  int type = 0;
  for (const auto& card : cards) {
    if (!card) continue;
    if (card->isHonorCard()) {
      honor = true;
    } else if (card->isOrdinalCard()) {
      // The suited flag guards the comparison, since type holds no real suit until the first
      // suited card is seen.
      if (suited && card->getType() != type) return false;
      suited = true;
      type = card->getType();
    }
  }
  return honor && suited;
}

}  // namespace mj
