/*
 * Matches on the number of kong melds in the win record, which must be exactly four.
 */
#include "rules/mjSiChuan/point/SC18Card.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SC18Card::SC18Card() : SiChuanPointDataBase(SC_18_CARD) {}

bool SC18Card::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() == 4;
}

}  // namespace mj
