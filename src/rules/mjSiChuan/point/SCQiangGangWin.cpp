#include "rules/mjSiChuan/point/SCQiangGangWin.h"

#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCQiangGangWin::SCQiangGangWin() : SiChuanPointDataBase(SC_QIANG_GANG_WIN) {}

// The scorer adds it by its own flags.
bool SCQiangGangWin::isMatch(const MjData&) const { return false; }

}  // namespace mj
