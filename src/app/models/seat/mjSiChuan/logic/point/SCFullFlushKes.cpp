/*
 * Needs the all-kes and full-flush flags together, so each match also satisfies SCAllKes and
 * SCFullFlush.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCFullFlushKes.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCFullFlushKes::SCFullFlushKes() : SiChuanPointDataBase(SC_FULL_FLUSH_KES) {}

bool SCFullFlushKes::isMatch(const MjData& data) const {
  return data.getIsAllKes() && data.getIsFullFlush();
}

}  // namespace mj
