/*
 * Matches when the hand's list of concealed kes has exactly four entries; the pair is not
 * examined.
 */
#include "app/models/seat/mjGuoBiao/logic/point/FourAnKe.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

FourAnKe::FourAnKe() : GuoBiaoPointDataBase(FOUR_ANKES) {}

bool FourAnKe::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 4;
}

}  // namespace mj
