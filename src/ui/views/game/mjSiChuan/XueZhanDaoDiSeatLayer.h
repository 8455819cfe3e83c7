#pragma once
#include "ui/views/game/mjSiChuan/XueLiuChengHeSeatLayer.h"

namespace mj {

// The blood-battle table's seat layer: the blood-flowing table's rules with the blood-battle
// overlay (win-end flags, the blood-battle moment) and its own panel; at the round's end every
// head stops burning.
class XueZhanDaoDiSeatLayer : public XueLiuChengHeSeatLayer {
 public:
  using XueLiuChengHeSeatLayer::XueLiuChengHeSeatLayer;

  std::optional<int> getGameType() const override;
  void handleSeatEnd() override;

 protected:
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer() override;
  std::shared_ptr<SeatTingGroupNode> newTingGroupNode() override;
  std::shared_ptr<AlertLayerBase> newSettleLayer(const SeatLocalSettleDataPtr& settleData) override;
};

}  // namespace mj
