/*
 * Reads the single-group flag alone, so the flush and 2-5-8 variants match here as well.
 */
#include "rules/mjSiChuan/point/SCJinGouGou.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCJinGouGou::SCJinGouGou() : SiChuanPointDataBase(SC_JINGOUGOU) {}

bool SCJinGouGou::isMatch(const MjData& data) const {
  return data.getIsJinGouGou();
}

}  // namespace mj
