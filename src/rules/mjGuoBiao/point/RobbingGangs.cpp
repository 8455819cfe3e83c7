/*
 * Takes its answer from the win record's getIsRobbingGangs flag, because the tiles alone cannot
 * tell how the winning tile was obtained.
 */
#include "rules/mjGuoBiao/point/RobbingGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

RobbingGangs::RobbingGangs() : GuoBiaoPointDataBase(ROBBING_GANGS, GuoBiaoHandFacts::kRobbingGangs) {}

bool RobbingGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsRobbingGangs();
}

}  // namespace mj
