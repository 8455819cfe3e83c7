#include "app/models/seat/mjSiChuan/logic/point/SCSelfDraw.h"

#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCSelfDraw::SCSelfDraw() : SiChuanPointDataBase(SC_SELF_DRAW) {}

// The scorer adds it by its own flags.
bool SCSelfDraw::isMatch(const MjData&) const { return false; }

}  // namespace mj
