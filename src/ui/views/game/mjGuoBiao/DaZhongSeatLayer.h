/*
 * Reports the four-player game type and opens that game's own settlement screen; everything else
 * about the table comes from the base class.
 */
#pragma once
#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjGuoBiao/DaZhongSettleLayer.h"
#include "ui/views/game/table/GameSeatLayerBase.h"

namespace mj {

// The seat layer of the four-player national-rules table.
class DaZhongSeatLayer : public GameSeatLayerBase {
 public:
  using GameSeatLayerBase::GameSeatLayerBase;
  std::optional<int> getGameType() const override { return kGuoBiaoDaZhongGame; }

 protected:
  std::shared_ptr<AlertLayerBase> newSettleLayer(const SeatLocalSettleDataPtr& settleData) override {
    // The cell name travels as a creation parameter, apart from the settlement data.
    return SettleLayer::create<DaZhongSettleLayer>(pf::Table{{"settleCellName", getSettleCellName()}}, settleData);
  }
};

}  // namespace mj
