/*
 * Matches a seven-pair hand that holds each of the three dragon ids; the pair count keeps out
 * hands with dragon kes.
 */
#include "rules/mjGuoBiao/reference/point/ThreeDragonsSevenPairs.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

ThreeDragonsSevenPairs::ThreeDragonsSevenPairs() : GuoBiaoPointDataBase(THREE_DRAGONS_SEVEN_PAIRS) {}

bool ThreeDragonsSevenPairs::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return data.getAllPairData().size() == 7 && R::holdsEveryId(data, {ZI_ZHONG, ZI_FA, ZI_BAI});
}

}  // namespace mj::reference
