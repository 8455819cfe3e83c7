/*
 * Reads the seven-pairs flag alone, so hands with quads or in one suit match too.
 */
#include "rules/mjSiChuan/point/SCSevenPairs.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCSevenPairs::SCSevenPairs() : SiChuanPointDataBase(SC_SEVEN_PAIRS) {}

bool SCSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs();
}

}  // namespace mj
