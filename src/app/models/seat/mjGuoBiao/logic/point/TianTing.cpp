/*
 * Recognises TianTing from MjData's flag alone; the waiting state is not worked out in this rule.
 */
#include "app/models/seat/mjGuoBiao/logic/point/TianTing.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

TianTing::TianTing() : GuoBiaoPointDataBase(TIAN_TING) {}

bool TianTing::isMatch(const MjData& data) const {
  return data.getIsTianTing();
}

}  // namespace mj
