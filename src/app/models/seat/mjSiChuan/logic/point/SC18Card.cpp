/*
 * Requires exactly four gangs; four sets of four cards plus a pair make the 18 cards.
 */
#include "app/models/seat/mjSiChuan/logic/point/SC18Card.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SC18Card::SC18Card() : SiChuanPointDataBase(SC_18_CARD) {}

bool SC18Card::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() == 4;
}

}  // namespace mj
