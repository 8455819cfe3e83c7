#pragma once
#include "app/views/game/table/GameSeatLayerBase.h"
#include "app/views/game/table/RealTimeSettleBatcher.h"

namespace mj {

// The seat layer of the crazy blood battle table: every reload opens or closes the void-suit
// picker as the round stands, running-settlement records are batched for the Sichuan overlay,
// and a declared void suit restarts the turn timer; it brings its own overlay, winning-tiles panel
// (in multiples) and settlement screen.
class FengKuangXueZhanSeatLayer : public GameSeatLayerBase {
 public:
  FengKuangXueZhanSeatLayer(pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager,
                            std::string settleCellName = "SettleCell");

  std::optional<int> getGameType() const override;

  void handleRealTimeSettle(const SiChuanRealTimeSettleDataPtr& record) override;
  static bool hasWinOrGang(const RealTimeSettleBatcher::Batch* records);
  // A void suit was declared and applied to the round.
  void handleOnLack(int uid, int suit) override;

  const RealTimeSettleBatcher& getBatcher() const { return batcher_; }

 protected:
  void resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing) override;
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer() override;
  std::shared_ptr<SeatTingGroupNode> newTingGroupNode() override;
  std::shared_ptr<AlertLayerBase> newSettleLayer(const SeatLocalSettleDataPtr& settleData) override;

 private:
  // The picker is wanted while the unpaused round waits for the own seat's void suit.
  bool needsLackPicker(const SeatData& seatData) const;

  RealTimeSettleBatcher batcher_;
};

}  // namespace mj
