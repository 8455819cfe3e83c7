/*
 * Needs the full-flush and JinGouGou flags together, so each match also satisfies the two rules
 * that test them singly.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCFullFlushJinGouGou.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCFullFlushJinGouGou::SCFullFlushJinGouGou() : SiChuanPointDataBase(SC_FULL_FLUSH_JINGOUGOU) {}

bool SCFullFlushJinGouGou::isMatch(const MjData& data) const {
  return data.getIsFullFlush() && data.getIsJinGouGou();
}

}  // namespace mj
