#pragma once
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSettleCellGroup.h"
#include "ui/views/game/settle/SettleLayer.h"

namespace mj {

// The settlement screen of the crazy blood battle table: the common screen with its cards.
class FengKuangXueZhanSettleLayer : public SettleLayer {
 public:
  using SettleLayer::SettleLayer;

 protected:
  SettleCellGroupPtr newSettleCellGroup(const SettleCellGroup::Params& params) override {
    return SettleCellGroup::create<FengKuangXueZhanSettleCellGroup>(params);
  }
};

}  // namespace mj
