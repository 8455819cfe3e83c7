/*
 * Creates the single-play settlement dialog; the win count is stored after creation, so until then
 * it reads 0.
 */
#include "ui/views/game/seat/TPSettleLayerBase.h"

namespace mj {

TPSettleLayerBasePtr TPSettleLayerBase::create(SeatLocalSettleDataPtr settleData, int winCount) {
  auto screen = SettleLayer::create<TPSettleLayerBase>(pf::Table{{"settleCellName", kSettleCellName}}, std::move(settleData));
  screen->winCount_ = winCount;
  return screen;
}

}  // namespace mj
