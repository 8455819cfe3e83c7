#include "app/models/seat/mjGuoBiao/logic/point/FullyConcealed.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

FullyConcealed::FullyConcealed() : GuoBiaoPointDataBase(FULLY_CONCEALED) {}

bool FullyConcealed::isMatch(const MjData& data) const {
  return data.getAllChowPairData().empty() && data.getIsSelfDraw();
}

}  // namespace mj
