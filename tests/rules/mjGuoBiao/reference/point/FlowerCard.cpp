/*
 * Rejects every hand without reading it, so FLOWER_CARD has a rule class but never matches through
 * it.
 */
#include "rules/mjGuoBiao/reference/point/FlowerCard.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

FlowerCard::FlowerCard() : GuoBiaoPointDataBase(FLOWER_CARD) {}

bool FlowerCard::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj::reference
