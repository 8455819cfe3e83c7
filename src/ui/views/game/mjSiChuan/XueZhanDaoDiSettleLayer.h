#pragma once
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSettleCellGroup.h"
#include "ui/views/game/settle/SettleLayer.h"

namespace mj {

// The settlement screen of the blood-battle table: the common screen with its cards.
class XueZhanDaoDiSettleLayer : public SettleLayer {
 public:
  XueZhanDaoDiSettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData);

 protected:
  SettleCellGroupPtr newSettleCellGroup(const SettleCellGroup::Params& params) override {
    return SettleCellGroup::create<XueZhanDaoDiSettleCellGroup>(params);
  }
};

}  // namespace mj
