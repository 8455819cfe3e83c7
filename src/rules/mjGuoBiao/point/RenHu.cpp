/*
 * Scores a win by one flag: matches reads getIsRenHu from the win record and does not examine the
 * tiles.
 */
#include "rules/mjGuoBiao/point/RenHu.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

RenHu::RenHu() : GuoBiaoPointDataBase(REN_HU, GuoBiaoHandFacts::kRenHu) {}

bool RenHu::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsRenHu();
}

}  // namespace mj
