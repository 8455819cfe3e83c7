#include "rules/mjGuoBiao/point/NoHonors.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

NoHonors::NoHonors() : GuoBiaoPointDataBase(NO_HONORS) {}

bool NoHonors::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::everyGroup(data, [](auto& g) { return !g.getCardData() || g.getCardData()->getType() != kZiType; });
}

}  // namespace mj
