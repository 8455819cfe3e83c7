/*
 * Runs the Sichuan overlay's layout unchanged, then logs that this layer was created.
 */
#include "app/views/game/table/FKXZSeatManagerPlayerLayer.h"

#include "app/utils/Log.h"

namespace mj {

void FKXZSeatManagerPlayerLayer::initLayout(const Params& params) {
  SiChuanSeatManagerPlayerLayer::initLayout(params);
  printInfo("FKXZSeatManagerPlayerLayer:create");
}

}  // namespace mj
