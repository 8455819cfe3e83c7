/*
 * Recognises a RenHu win purely from MjData's flag; the hand's sets play no part here.
 */
#include "app/models/seat/mjGuoBiao/logic/point/RenHu.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

RenHu::RenHu() : GuoBiaoPointDataBase(REN_HU) {}

bool RenHu::isMatch(const MjData& data) const {
  return data.getIsRenHu();
}

}  // namespace mj
