#include "rules/mjGuoBiao/point/FourGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

FourGangs::FourGangs() : GuoBiaoPointDataBase(FOUR_GANGS) {}

bool FourGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.gangs().size() == 4;
}

}  // namespace mj
