/*
 * Needs seven pairs with at least one four, so a hand of seven different pairs fails despite its
 * seven-pairs flag.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCDragonSevenPairs.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCDragonSevenPairs::SCDragonSevenPairs() : SiChuanPointDataBase(SC_DRAGON_SEVEN_PAIRS) {}

bool SCDragonSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getFourCount() > 0;
}

}  // namespace mj
