#include "rules/mjSiChuan/point/SCSelfDraw.h"

#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SCSelfDraw::SCSelfDraw() : SiChuanPointDataBase(SC_SELF_DRAW) {}

// The scorer adds it by its own flags.
bool SCSelfDraw::isMatch(const MjData&) const { return false; }

}  // namespace mj
