#include "app/models/seat/mjSiChuan/logic/point/SCDiscardGangWin.h"

#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCDiscardGangWin::SCDiscardGangWin() : SiChuanPointDataBase(SC_DISCARD_GANG_WIN) {}

// The scorer adds it by its own flags.
bool SCDiscardGangWin::isMatch(const MjData&) const { return false; }

}  // namespace mj
