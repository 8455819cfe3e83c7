/*
 * Recognises a DiHu win from MjData's flag alone, without checking turns or sets here.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCDiHu.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCDiHu::SCDiHu() : SiChuanPointDataBase(SC_DI_HU) {}

bool SCDiHu::isMatch(const MjData& data) const {
  return data.getIsDiHu();
}

}  // namespace mj
