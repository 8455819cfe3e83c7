/*
 * Keeps a place for the prevalent wind among the point classes while matching no hand, whatever
 * the facts hold.
 */
#include "rules/mjGuoBiao/point/PrevalentWind.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

PrevalentWind::PrevalentWind() : GuoBiaoPointDataBase(PREVALENT_WIND, GuoBiaoHandFacts::kNever) {}

bool PrevalentWind::matches(const GuoBiaoHandFacts& facts) const {
  (void)facts;
  return false;
}

}  // namespace mj
