/*
 * Combines the outside-hand and full-flush flags, so SCOutsideHand and SCFullFlush both match
 * whenever this does.
 */
#include "rules/mjSiChuan/point/SCAllTerminals.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCAllTerminals::SCAllTerminals() : SiChuanPointDataBase(SC_ALL_TERMINALS) {}

bool SCAllTerminals::isMatch(const MjData& data) const {
  return data.getIsOutsideHand() && data.getIsFullFlush();
}

}  // namespace mj
