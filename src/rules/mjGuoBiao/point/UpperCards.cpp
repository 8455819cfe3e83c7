#include "rules/mjGuoBiao/point/UpperCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

UpperCards::UpperCards() : GuoBiaoPointDataBase(UPPER_CARDS) {}

bool UpperCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isUpper(); });
}

}  // namespace mj
