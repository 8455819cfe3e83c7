#pragma once
#include "ui/views/game/mjGuoBiao/DaZhongPlayerSettleDetailNode.h"

namespace mj {

// The two-player national-standard detail: the four-player detail as it is. Doubling and task
// lines occur in this game type only, and the shared totals already draw them.
class ErRenPlayerSettleDetailNode : public DaZhongPlayerSettleDetailNode {};

}  // namespace mj
