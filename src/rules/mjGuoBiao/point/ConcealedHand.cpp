/*
 * Accepts a hand with no open meld whose win was not self-drawn.
 */
#include "rules/mjGuoBiao/point/ConcealedHand.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

ConcealedHand::ConcealedHand()
    : GuoBiaoPointDataBase(CONCEALED_HAND, GuoBiaoHandFacts::kConcealed | GuoBiaoHandFacts::kClaimed) {}

bool ConcealedHand::matches(const GuoBiaoHandFacts& facts) const {
  // FullyConcealed makes the same meld test with the self-draw flag the other way, so the two
  // exclude each other.
  return GuoBiaoPointRules::openMeldCount(facts) == 0 && !facts.data().getIsSelfDraw();
}

}  // namespace mj
