/*
 * Reads the outside-hand flag alone; with one suit on top, SCAllTerminals matches the hand too.
 */
#include "rules/mjSiChuan/point/SCOutsideHand.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCOutsideHand::SCOutsideHand() : SiChuanPointDataBase(SC_OUTSIDE_HAND) {}

bool SCOutsideHand::isMatch(const MjData& data) const {
  return data.getIsOutsideHand();
}

}  // namespace mj
