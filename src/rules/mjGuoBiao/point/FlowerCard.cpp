#include "rules/mjGuoBiao/point/FlowerCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

FlowerCard::FlowerCard() : GuoBiaoPointDataBase(FLOWER_CARD) {}

bool FlowerCard::isMatch(const MjData& data) const {
  (void)data;
  return false;
}

}  // namespace mj
