/*
 * Needs seven pairs and a full flush; the count of fours is not read, so hands with fours match
 * too.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCFullFlushSevenPairs.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCFullFlushSevenPairs::SCFullFlushSevenPairs() : SiChuanPointDataBase(SC_FULL_FLUSH_SEVEN_PAIRS) {}

bool SCFullFlushSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getIsFullFlush();
}

}  // namespace mj
