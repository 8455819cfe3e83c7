/*
 * Scores a win on a gang's replacement card by reading MjData's gang-win flag, without inspecting
 * the sets itself.
 */
#include "app/models/seat/mjGuoBiao/logic/point/OutWithReplacementCard.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

OutWithReplacementCard::OutWithReplacementCard() : GuoBiaoPointDataBase(OUT_WITH_REPLACEMENT_CARD) {}

bool OutWithReplacementCard::isMatch(const MjData& data) const {
  return data.getIsGangWin();
}

}  // namespace mj
