#include "rules/mjSiChuan/point/SCGen.h"

#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCGen::SCGen() : SiChuanPointDataBase(SC_GEN) {}

// The scorer adds it by its own flags.
bool SCGen::isMatch(const MjData&) const { return false; }

}  // namespace mj
