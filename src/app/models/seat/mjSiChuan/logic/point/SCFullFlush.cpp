/*
 * Recognises a full flush from MjData's flag, which the combined full-flush rules test alongside
 * their own conditions.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCFullFlush.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCFullFlush::SCFullFlush() : SiChuanPointDataBase(SC_FULL_FLUSH) {}

bool SCFullFlush::isMatch(const MjData& data) const {
  return data.getIsFullFlush();
}

}  // namespace mj
