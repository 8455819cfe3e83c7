#pragma once
#include "ui/views/game/mjGuoBiao/ErRenSettleCellGroup.h"
#include "ui/views/game/settle/SettleLayer.h"

namespace mj {

// The settlement screen of the two-player national-standard table: the common screen with its cards.
class ErRenSettleLayer : public SettleLayer {
 public:
  using SettleLayer::SettleLayer;

 protected:
  SettleCellGroupPtr newSettleCellGroup(const SettleCellGroup::Params& params) override {
    return SettleCellGroup::create<ErRenSettleCellGroup>(params);
  }
};

}  // namespace mj
