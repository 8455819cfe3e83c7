#include "rules/mjGuoBiao/point/SevenPairs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

SevenPairs::SevenPairs() : GuoBiaoPointDataBase(SEVEN_PAIRS) {}

bool SevenPairs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.groups().size() == 7;
}

}  // namespace mj
