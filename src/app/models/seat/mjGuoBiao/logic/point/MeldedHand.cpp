#include "app/models/seat/mjGuoBiao/logic/point/MeldedHand.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

MeldedHand::MeldedHand() : GuoBiaoPointDataBase(MELDED_HAND) {}

bool MeldedHand::isMatch(const MjData& data) const {
  return data.getAllChowPairData().size() == 4 && !data.getIsSelfDraw();
}

}  // namespace mj
