/*
 * Reports the hand data's own flag for this win, without looking at tiles or turn order.
 */
#include "rules/mjGuoBiao/reference/point/TianHu.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

TianHu::TianHu() : GuoBiaoPointDataBase(TIAN_HU) {}

bool TianHu::isMatch(const MjData& data) const {
  return data.getIsTianHu();
}

}  // namespace mj::reference
