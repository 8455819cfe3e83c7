#include "rules/mjGuoBiao/point/LowerCards.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

LowerCards::LowerCards() : GuoBiaoPointDataBase(LOWER_CARDS) {}

bool LowerCards::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return g.isLower(); });
}

}  // namespace mj
