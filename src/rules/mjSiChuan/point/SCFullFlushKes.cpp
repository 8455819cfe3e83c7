/*
 * Combines the all-pungs and full-flush flags; SCAllKes and SCFullFlush both match such a hand
 * too.
 */
#include "rules/mjSiChuan/point/SCFullFlushKes.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCFullFlushKes::SCFullFlushKes() : SiChuanPointDataBase(SC_FULL_FLUSH_KES) {}

bool SCFullFlushKes::isMatch(const MjData& data) const {
  return data.getIsAllKes() && data.getIsFullFlush();
}

}  // namespace mj
