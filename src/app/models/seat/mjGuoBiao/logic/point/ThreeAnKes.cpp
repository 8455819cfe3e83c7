/*
 * Requires exactly three entries in the list of concealed kes, so a hand with four does not match.
 */
#include "app/models/seat/mjGuoBiao/logic/point/ThreeAnKes.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

ThreeAnKes::ThreeAnKes() : GuoBiaoPointDataBase(THREE_ANKES) {}

bool ThreeAnKes::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 3;
}

}  // namespace mj
