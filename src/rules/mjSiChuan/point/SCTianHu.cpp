/*
 * Passes on the record's own flag; when the win came is not tested here.
 */
#include "rules/mjSiChuan/point/SCTianHu.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCTianHu::SCTianHu() : SiChuanPointDataBase(SC_TIAN_HU) {}

bool SCTianHu::isMatch(const MjData& data) const {
  return data.getIsTianHu();
}

}  // namespace mj
