/*
 * Combines the seven-pairs and full-flush flags; a hand holding a quad matches here as well as in
 * the dragon pattern.
 */
#include "rules/mjSiChuan/point/SCFullFlushSevenPairs.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCFullFlushSevenPairs::SCFullFlushSevenPairs() : SiChuanPointDataBase(SC_FULL_FLUSH_SEVEN_PAIRS) {}

bool SCFullFlushSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getIsFullFlush();
}

}  // namespace mj
