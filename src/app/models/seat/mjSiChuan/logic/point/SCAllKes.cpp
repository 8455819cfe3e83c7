/*
 * Recognises an all-kes hand from MjData's flag, which the 2-5-8 and full-flush kes rules also
 * read.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCAllKes.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCAllKes::SCAllKes() : SiChuanPointDataBase(SC_ALL_KES) {}

bool SCAllKes::isMatch(const MjData& data) const {
  return data.getIsAllKes();
}

}  // namespace mj
