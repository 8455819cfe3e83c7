#pragma once
#include <memory>
#include <optional>

#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/mjSiChuan/RealTimeSettleBatcher.h"
#include "ui/views/game/table/SeatManagerPlayerLayer.h"

namespace mj {

class SiChuanSeatManagerPlayerLayer;

// The blood-flowing table's seat layer: the common table with the Sichuan overlay, the void-suit
// picker kept open through the void-suit phase until the own choice, the running settlements
// batched for the overlay, and the turn timer restarted when a void suit is set during play.
// The blood-battle seat layer shares all of this and adds its own overlay and round end.
class XueLiuChengHeSeatLayer : public GameSeatLayerBase {
 public:
  using GameSeatLayerBase::GameSeatLayerBase;

  std::optional<int> getGameType() const override;
  // The common layout, then the batching of running settlements.
  void initLayout() override;

  // Each running settlement the table hands on joins the batch for the overlay.
  void handleRealTimeSettle(const SiChuanRealTimeSettleDataPtr& record) override;
  static bool hasWinOrGang(const RealTimeSettleBatcher::Batch* records) {
    return RealTimeSettleBatcher::hasWinOrGang(records);
  }
  const std::optional<RealTimeSettleBatcher::Batch>& getTmpRealTimeSettleArr() const;
  void handleOnLack(int uid, int lack) override;

  std::shared_ptr<SiChuanSeatManagerPlayerLayer> getSiChuanManagerLayer() const;

 protected:
  void resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing) override;
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer() override;
  std::shared_ptr<SeatTingGroupNode> newTingGroupNode() override;
  std::shared_ptr<AlertLayerBase> newSettleLayer(const SeatLocalSettleDataPtr& settleData) override;
  // The overlay of this table made with the common parameters.
  template <class Overlay>
  std::shared_ptr<SeatManagerPlayerLayer> makeOverlay();

 private:
  std::unique_ptr<RealTimeSettleBatcher> batcher_;
};

template <class Overlay>
std::shared_ptr<SeatManagerPlayerLayer> XueLiuChengHeSeatLayer::makeOverlay() {
  return SeatManagerPlayerLayer::createFor<Overlay>(
      {.playerCount = getPlayerCount(), .isSingle = getIsSingle(), .bottomLayer = getBottomLayer(),
       .middleLayer = getMiddleLayer(), .topLayer = getTopLayer()});
}

}  // namespace mj
