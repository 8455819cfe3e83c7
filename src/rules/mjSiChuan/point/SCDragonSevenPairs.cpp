/*
 * Requires the seven-pairs flag and at least one four of a kind; SCSevenPairs matches such a hand
 * too.
 */
#include "rules/mjSiChuan/point/SCDragonSevenPairs.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCDragonSevenPairs::SCDragonSevenPairs() : SiChuanPointDataBase(SC_DRAGON_SEVEN_PAIRS) {}

bool SCDragonSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getFourCount() > 0;
}

}  // namespace mj
