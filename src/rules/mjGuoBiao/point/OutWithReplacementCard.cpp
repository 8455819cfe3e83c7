/*
 * Recognises a win on a replacement tile purely from the gang-win flag on the hand data; the kong
 * itself is not looked up here.
 */
#include "rules/mjGuoBiao/point/OutWithReplacementCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

OutWithReplacementCard::OutWithReplacementCard()
    : GuoBiaoPointDataBase(OUT_WITH_REPLACEMENT_CARD, GuoBiaoHandFacts::kGangWin) {}

bool OutWithReplacementCard::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsGangWin();
}

}  // namespace mj
