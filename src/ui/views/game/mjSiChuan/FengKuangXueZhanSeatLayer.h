#pragma once
#include "ui/views/game/mjSiChuan/XueLiuChengHeSeatLayer.h"

namespace mj {

// The seat layer of the crazy blood battle table: the blood-flowing table's void-suit picker,
// running-settlement batching and void-suit handling, with its own overlay, winning-tiles panel
// (in multiples) and settlement screen.
class FengKuangXueZhanSeatLayer : public XueLiuChengHeSeatLayer {
 public:
  using XueLiuChengHeSeatLayer::XueLiuChengHeSeatLayer;

  std::optional<int> getGameType() const override;

 protected:
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer() override;
  std::shared_ptr<SeatTingGroupNode> newTingGroupNode() override;
  std::shared_ptr<AlertLayerBase> newSettleLayer(const SeatLocalSettleDataPtr& settleData) override;
};

}  // namespace mj
