/*
 * Recognises an outside hand from MjData's flag; the suit is ignored, unlike in SCAllTerminals,
 * which adds full flush.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCOutsideHand.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCOutsideHand::SCOutsideHand() : SiChuanPointDataBase(SC_OUTSIDE_HAND) {}

bool SCOutsideHand::isMatch(const MjData& data) const {
  return data.getIsOutsideHand();
}

}  // namespace mj
