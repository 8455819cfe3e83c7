/*
 * Answers false for any hand, so this point is never awarded on the strength of isMatch.
 */
#include "app/models/seat/mjGuoBiao/logic/point/FlowerCard.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

FlowerCard::FlowerCard() : GuoBiaoPointDataBase(FLOWER_CARD) {}

bool FlowerCard::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj
