/*
 * Recognises a hand with exactly four open melds whose win was not self-drawn; the same four melds
 * finished by a self-draw do not match.
 */
#include "rules/mjGuoBiao/point/MeldedHand.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

MeldedHand::MeldedHand()
    : GuoBiaoPointDataBase(MELDED_HAND, GuoBiaoHandFacts::kFourOpenMelds | GuoBiaoHandFacts::kClaimed) {}

bool MeldedHand::matches(const GuoBiaoHandFacts& facts) const {
  return GuoBiaoPointRules::openMeldCount(facts) == 4 && !facts.data().getIsSelfDraw();
}

}  // namespace mj
