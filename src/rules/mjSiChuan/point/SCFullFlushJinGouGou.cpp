/*
 * Combines the flush flag with the single-group flag; unlike SC258JinGouGou it does not ask for
 * the all-pungs flag.
 */
#include "rules/mjSiChuan/point/SCFullFlushJinGouGou.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCFullFlushJinGouGou::SCFullFlushJinGouGou() : SiChuanPointDataBase(SC_FULL_FLUSH_JINGOUGOU) {}

bool SCFullFlushJinGouGou::isMatch(const MjData& data) const {
  return data.getIsFullFlush() && data.getIsJinGouGou();
}

}  // namespace mj
