#include "rules/mjGuoBiao/point/ConcealedHand.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

ConcealedHand::ConcealedHand() : GuoBiaoPointDataBase(CONCEALED_HAND) {}

bool ConcealedHand::isMatch(const MjData& data) const {
  return GuoBiaoPointRules::openMeldCount(data) == 0 && !data.getIsSelfDraw();
}

}  // namespace mj
