/*
 * Matches without reading the record, so it serves as the fallback among the patterns.
 */
#include "rules/mjSiChuan/point/SCAllChows.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCAllChows::SCAllChows() : SiChuanPointDataBase(SC_ALL_CHOWS) {}

bool SCAllChows::isMatch(const MjData&) const {
  return true;
}

}  // namespace mj
