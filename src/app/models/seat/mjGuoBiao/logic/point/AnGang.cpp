/*
 * Matches exactly one concealed kong; a hand with two or more does not match here.
 */
#include "app/models/seat/mjGuoBiao/logic/point/AnGang.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AnGang::AnGang() : GuoBiaoPointDataBase(ANGANG) {}

bool AnGang::isMatch(const MjData& data) const {
  return data.getAllAnGangCardData().size() == 1;
}

}  // namespace mj
