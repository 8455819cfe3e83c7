#include "app/models/seat/mjGuoBiao/logic/point/ConcealedHand.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

ConcealedHand::ConcealedHand() : GuoBiaoPointDataBase(CONCEALED_HAND) {}

bool ConcealedHand::isMatch(const MjData& data) const {
  return data.getAllChowPairData().empty() && !data.getIsSelfDraw();
}

}  // namespace mj
