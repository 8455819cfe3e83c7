#include "rules/mjSiChuan/point/SCDiscardGangWin.h"

#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCDiscardGangWin::SCDiscardGangWin() : SiChuanPointDataBase(SC_DISCARD_GANG_WIN) {}

// The scorer adds it by its own flags.
bool SCDiscardGangWin::isMatch(const MjData&) const { return false; }

}  // namespace mj
