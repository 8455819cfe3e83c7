/*
 * Recognises a TianHu win from MjData's flag alone, without checking the dealer or the sets here.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCTianHu.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCTianHu::SCTianHu() : SiChuanPointDataBase(SC_TIAN_HU) {}

bool SCTianHu::isMatch(const MjData& data) const {
  return data.getIsTianHu();
}

}  // namespace mj
