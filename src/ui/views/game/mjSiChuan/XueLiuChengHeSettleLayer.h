#pragma once
#include "ui/views/game/mjSiChuan/XueLiuChengHeSettleCellGroup.h"
#include "ui/views/game/settle/SettleLayer.h"

namespace mj {

// The settlement screen of the blood-flowing table: the common screen with its cards.
class XueLiuChengHeSettleLayer : public SettleLayer {
 public:
  XueLiuChengHeSettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData);

 protected:
  SettleCellGroupPtr newSettleCellGroup(const SettleCellGroup::Params& params) override {
    return SettleCellGroup::create<XueLiuChengHeSettleCellGroup>(params);
  }
};

}  // namespace mj
