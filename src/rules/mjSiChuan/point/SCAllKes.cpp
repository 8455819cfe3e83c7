/*
 * Reads the all-pungs flag alone; suit and tile numbers play no part here.
 */
#include "rules/mjSiChuan/point/SCAllKes.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCAllKes::SCAllKes() : SiChuanPointDataBase(SC_ALL_KES) {}

bool SCAllKes::isMatch(const MjData& data) const {
  return data.getIsAllKes();
}

}  // namespace mj
