/*
 * Accepts every hand without reading its data, so a match here says nothing about its sets.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCAllChows.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCAllChows::SCAllChows() : SiChuanPointDataBase(SC_ALL_CHOWS) {}

bool SCAllChows::isMatch(const MjData&) const {
  return true;
}

}  // namespace mj
