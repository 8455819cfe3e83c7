#include "rules/mjGuoBiao/point/TianTing.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

TianTing::TianTing() : GuoBiaoPointDataBase(TIAN_TING) {}

bool TianTing::isMatch(const MjData& data) const {
  return data.getIsTianTing();
}

}  // namespace mj
