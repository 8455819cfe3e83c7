#include "rules/mjGuoBiao/point/RobbingGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

RobbingGangs::RobbingGangs() : GuoBiaoPointDataBase(ROBBING_GANGS) {}

bool RobbingGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsRobbingGangs();
}

}  // namespace mj
