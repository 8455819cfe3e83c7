/*
 * Needs three facts together: seven pairs, one suit and a four count above zero; without the last,
 * SCFullFlushSevenPairs still matches.
 */
#include "rules/mjSiChuan/point/SCFullFlushDragonSevenPairs.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCFullFlushDragonSevenPairs::SCFullFlushDragonSevenPairs() : SiChuanPointDataBase(SC_FULL_FLUSH_DRAGON_SEVEN_PAIRS) {}

bool SCFullFlushDragonSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs() && data.getIsFullFlush() && data.getFourCount() > 0;
}

}  // namespace mj
