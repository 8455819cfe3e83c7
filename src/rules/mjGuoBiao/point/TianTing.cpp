/*
 * Passes on the win record's getIsTianTing flag; when ready was declared cannot be read from the
 * finished hand.
 */
#include "rules/mjGuoBiao/point/TianTing.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

TianTing::TianTing() : GuoBiaoPointDataBase(TIAN_TING, GuoBiaoHandFacts::kTianTing) {}

bool TianTing::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsTianTing();
}

}  // namespace mj
