/*
 * Answers from the win record's getIsTianHu flag, with no look at the tiles or at the turn order.
 */
#include "rules/mjGuoBiao/point/TianHu.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

TianHu::TianHu() : GuoBiaoPointDataBase(TIAN_HU, GuoBiaoHandFacts::kTianHu) {}

bool TianHu::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsTianHu();
}

}  // namespace mj
