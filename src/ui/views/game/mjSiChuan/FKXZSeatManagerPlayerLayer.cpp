/*
 * Runs the inherited Sichuan layout unchanged and then logs that this overlay was created.
 */
#include "ui/views/game/mjSiChuan/FKXZSeatManagerPlayerLayer.h"

#include "services/utils/Log.h"

namespace mj {

void FKXZSeatManagerPlayerLayer::initLayout(const Params& params) {
  SiChuanSeatManagerPlayerLayer::initLayout(params);
  printInfo("FKXZSeatManagerPlayerLayer:create");
}

}  // namespace mj
