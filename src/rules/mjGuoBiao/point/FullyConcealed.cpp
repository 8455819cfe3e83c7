/*
 * Accepts a self-drawn win with no open meld.
 */
#include "rules/mjGuoBiao/point/FullyConcealed.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

FullyConcealed::FullyConcealed()
    : GuoBiaoPointDataBase(FULLY_CONCEALED, GuoBiaoHandFacts::kConcealed | GuoBiaoHandFacts::kSelfDraw) {}

bool FullyConcealed::matches(const GuoBiaoHandFacts& facts) const {
  // Both conditions must hold: one claimed pung brings the open count to 1 and rejects the hand
  // even when the last tile was self-drawn.
  return GuoBiaoPointRules::openMeldCount(facts) == 0 && facts.data().getIsSelfDraw();
}

}  // namespace mj
