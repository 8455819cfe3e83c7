#include "app/models/seat/mjSiChuan/logic/point/SCGangWin.h"

#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCGangWin::SCGangWin() : SiChuanPointDataBase(SC_GANG_WIN) {}

// The scorer adds it by its own flags.
bool SCGangWin::isMatch(const MjData&) const { return false; }

}  // namespace mj
