#pragma once
#include <memory>

#include "table/seat/SeatLocalSettleData.h"
#include "ui/views/game/mjGuoBiao/ErRenSettleLayer.h"

namespace mj {

class TPSettleLayerBase;
using TPSettleLayerBasePtr = std::shared_ptr<TPSettleLayerBase>;

// The two-player single-play settlement dialog: the two-player settlement screen with the single-play
// cards, made from a local settle record and the own seat's current win streak. Its share and
// continue buttons report to the settle target.
class TPSettleLayerBase : public ErRenSettleLayer {
 public:
  static constexpr const char* kSettleCellName = "SingleSettleCell";

  static TPSettleLayerBasePtr create(SeatLocalSettleDataPtr settleData, int winCount);
  using ErRenSettleLayer::ErRenSettleLayer;

  int getWinCount() const { return winCount_; }
  void setSettleTarget(const ViewTargetPtr& target) { setTarget(target); }

 private:
  int winCount_ = 0;
};

}  // namespace mj
