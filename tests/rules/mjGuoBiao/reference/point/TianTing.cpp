/*
 * Reports the hand data's own flag for this declaration; no discard or turn is checked here.
 */
#include "rules/mjGuoBiao/reference/point/TianTing.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

TianTing::TianTing() : GuoBiaoPointDataBase(TIAN_TING) {}

bool TianTing::isMatch(const MjData& data) const {
  return data.getIsTianTing();
}

}  // namespace mj::reference
