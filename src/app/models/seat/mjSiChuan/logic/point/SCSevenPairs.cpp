/*
 * Recognises seven pairs from MjData's flag, where the GuoBiao SevenPairs rule measures the pair
 * list instead.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCSevenPairs.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCSevenPairs::SCSevenPairs() : SiChuanPointDataBase(SC_SEVEN_PAIRS) {}

bool SCSevenPairs::isMatch(const MjData& data) const {
  return data.getIsSevenPairs();
}

}  // namespace mj
