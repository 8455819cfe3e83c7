#include "rules/mjGuoBiao/point/ThreeDragonsSevenPairs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ThreeDragonsSevenPairs::ThreeDragonsSevenPairs() : GuoBiaoPointDataBase(THREE_DRAGONS_SEVEN_PAIRS) {}

bool ThreeDragonsSevenPairs::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return data.getAllPairData().size() == 7 && R::holdsEveryId(data, {ZI_ZHONG, ZI_FA, ZI_BAI});
}

}  // namespace mj
