/*
 * Recognises a TianHu win from MjData's flag alone, with no look at turns or sets here.
 */
#include "app/models/seat/mjGuoBiao/logic/point/TianHu.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

TianHu::TianHu() : GuoBiaoPointDataBase(TIAN_HU) {}

bool TianHu::isMatch(const MjData& data) const {
  return data.getIsTianHu();
}

}  // namespace mj
