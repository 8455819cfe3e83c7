/*
 * Passes on the record's own flag; the turn conditions are not tested here.
 */
#include "rules/mjSiChuan/point/SCDiHu.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCDiHu::SCDiHu() : SiChuanPointDataBase(SC_DI_HU) {}

bool SCDiHu::isMatch(const MjData& data) const {
  return data.getIsDiHu();
}

}  // namespace mj
