#include "ui/views/game/table/FKXZSeatManagerPlayerLayer.h"

#include "services/utils/Log.h"

namespace mj {

// Runs the base layout first, then writes a log line and adds nothing more.
void FKXZSeatManagerPlayerLayer::initLayout(const Params& params) {
  SiChuanSeatManagerPlayerLayer::initLayout(params);
  printInfo("FKXZSeatManagerPlayerLayer:create");
}

}  // namespace mj
