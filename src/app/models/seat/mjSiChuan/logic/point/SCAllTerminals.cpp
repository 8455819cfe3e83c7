/*
 * Needs the outside-hand and full-flush flags together, so each match also satisfies SCOutsideHand
 * and SCFullFlush.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCAllTerminals.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCAllTerminals::SCAllTerminals() : SiChuanPointDataBase(SC_ALL_TERMINALS) {}

bool SCAllTerminals::isMatch(const MjData& data) const {
  return data.getIsOutsideHand() && data.getIsFullFlush();
}

}  // namespace mj
