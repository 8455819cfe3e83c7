#include "rules/mjGuoBiao/point/ThreeGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ThreeGangs::ThreeGangs() : GuoBiaoPointDataBase(THREE_GANGS) {}

bool ThreeGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.gangs().size() == 3;
}

}  // namespace mj
