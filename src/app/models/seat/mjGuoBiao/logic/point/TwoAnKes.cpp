/*
 * Requires exactly two entries in the list of concealed kes, so three of them do not match here.
 */
#include "app/models/seat/mjGuoBiao/logic/point/TwoAnKes.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoAnKes::TwoAnKes() : GuoBiaoPointDataBase(TWO_ANKES) {}

bool TwoAnKes::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 2;
}

}  // namespace mj
