/*
 * Matches exactly one kong that is not concealed.
 */
#include "app/models/seat/mjGuoBiao/logic/point/MingGang.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

MingGang::MingGang() : GuoBiaoPointDataBase(MINGGANG) {}

bool MingGang::isMatch(const MjData& data) const {
  // Two kongs with one concealed give 2 - 1 = 1, a match.
  return data.getAllGangCardData().size() - data.getAllAnGangCardData().size() == 1;
}

}  // namespace mj
