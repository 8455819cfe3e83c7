#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"
#include "platform/engine/Node.h"

namespace mj {

class SiChuanSeatManagerPlayerLayer;

// The running-settlement records that a Sichuan seat layer collects before its overlay plays
// them: records arriving within 0.1 s of the first form one batch; a batch holding a kong or a win
// waits 2 s (the kong or win effect plays first), any other is handed on in the next frame. The
// timers run on the seat layer, so they go with it.
class RealTimeSettleBatcher {
 public:
  using Batch = std::vector<SiChuanRealTimeSettleDataPtr>;
  using OverlaySource = std::function<std::shared_ptr<SiChuanSeatManagerPlayerLayer>()>;
  static constexpr float kCollectTime = 0.1f;
  static constexpr float kWinOrGangWait = 2;

  // `host` is the seat layer that owns this batcher; `overlay` gives its seat overlay, if any.
  RealTimeSettleBatcher(pf::Node& host, OverlaySource overlay);

  void handleRealTimeSettle(const SiChuanRealTimeSettleDataPtr& record);
  // True when any record is a kong or a win; false for an empty or missing list.
  static bool hasWinOrGang(const Batch* records);

  const std::optional<Batch>& getTmpRealTimeSettleArr() const { return tmpRealTimeSettleArr_; }

 private:
  void takeBatch();

  pf::Node& host_;
  OverlaySource overlay_;
  std::optional<Batch> tmpRealTimeSettleArr_;
};

}  // namespace mj
