/*
 * Matches when the facts list three kongs, open and concealed together; a fourth kong makes the
 * test fail.
 */
#include "rules/mjGuoBiao/point/ThreeGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

ThreeGangs::ThreeGangs() : GuoBiaoPointDataBase(THREE_GANGS, GuoBiaoHandFacts::kGangs3) {}

bool ThreeGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.gangs().size() == 3;
}

}  // namespace mj
