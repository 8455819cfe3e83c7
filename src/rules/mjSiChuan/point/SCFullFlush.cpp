/*
 * Reads the one-suit flag alone, so it also matches hands that fit the narrower flush patterns.
 */
#include "rules/mjSiChuan/point/SCFullFlush.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCFullFlush::SCFullFlush() : SiChuanPointDataBase(SC_FULL_FLUSH) {}

bool SCFullFlush::isMatch(const MjData& data) const {
  return data.getIsFullFlush();
}

}  // namespace mj
