/*
 * Reports a win on a kong's replacement tile by returning the flag MjData holds; no kong is looked
 * up here.
 */
#include "rules/mjGuoBiao/reference/point/OutWithReplacementCard.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

OutWithReplacementCard::OutWithReplacementCard() : GuoBiaoPointDataBase(OUT_WITH_REPLACEMENT_CARD) {}

bool OutWithReplacementCard::isMatch(const MjData& data) const {
  return data.getIsGangWin();
}

}  // namespace mj::reference
