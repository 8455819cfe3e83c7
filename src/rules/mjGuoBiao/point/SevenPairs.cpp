/*
 * Recognises the hand by its group count: a reading split into seven groups matches, whatever
 * tiles the pairs hold.
 */
#include "rules/mjGuoBiao/point/SevenPairs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

SevenPairs::SevenPairs() : GuoBiaoPointDataBase(SEVEN_PAIRS, GuoBiaoHandFacts::kSevenGroups) {}

bool SevenPairs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.groups().size() == 7;
}

}  // namespace mj
