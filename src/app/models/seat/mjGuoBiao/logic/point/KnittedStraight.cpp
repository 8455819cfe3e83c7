/*
 * Matches when MjData holds a knitted straight; a null pointer means the hand has none, and the
 * other groups are ignored.
 */
#include "app/models/seat/mjGuoBiao/logic/point/KnittedStraight.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

KnittedStraight::KnittedStraight() : GuoBiaoPointDataBase(KNITTED_STRAIGHT) {}

bool KnittedStraight::isMatch(const MjData& data) const {
  return data.getKnittedStraight() != nullptr;
}

}  // namespace mj
