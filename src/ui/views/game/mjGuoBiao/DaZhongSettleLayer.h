#pragma once
#include "ui/views/game/mjGuoBiao/DaZhongSettleCellGroup.h"
#include "ui/views/game/settle/SettleLayer.h"

namespace mj {

// The settlement screen of the four-player national-standard table: the common screen with its cards.
class DaZhongSettleLayer : public SettleLayer {
 public:
  using SettleLayer::SettleLayer;

 protected:
  SettleCellGroupPtr newSettleCellGroup(const SettleCellGroup::Params& params) override {
    return SettleCellGroup::create<DaZhongSettleCellGroup>(params);
  }
};

}  // namespace mj
