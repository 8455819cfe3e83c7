#include "rules/mjSiChuan/point/SCGangWin.h"

#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCGangWin::SCGangWin() : SiChuanPointDataBase(SC_GANG_WIN) {}

// The scorer adds it by its own flags.
bool SCGangWin::isMatch(const MjData&) const { return false; }

}  // namespace mj
