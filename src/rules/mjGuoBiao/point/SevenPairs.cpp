#include "rules/mjGuoBiao/point/SevenPairs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

SevenPairs::SevenPairs() : GuoBiaoPointDataBase(SEVEN_PAIRS) {}

bool SevenPairs::isMatch(const MjData& data) const {
  return data.getAllPairData().size() == 7;
}

}  // namespace mj
