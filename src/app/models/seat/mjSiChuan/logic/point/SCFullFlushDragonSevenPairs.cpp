/*
 * Needs seven pairs, a full flush and at least one four, so each match also satisfies
 * SCDragonSevenPairs and SCFullFlushSevenPairs.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCFullFlushDragonSevenPairs.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCFullFlushDragonSevenPairs::SCFullFlushDragonSevenPairs() : SiChuanPointDataBase(SC_FULL_FLUSH_DRAGON_SEVEN_PAIRS) {}

bool SCFullFlushDragonSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getIsFullFlush() && data.getFourCount() > 0;
}

}  // namespace mj
