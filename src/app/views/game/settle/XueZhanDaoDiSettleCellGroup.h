/*
 * Overrides the two creation hooks of SettleCellGroup with the blood-battle nodes. It adds no
 * state and inherits the constructors, so the rest of the card's behaviour comes from the base.
 */
#pragma once
#include "app/views/game/settle/XueZhanDaoDiPlayerSettleDetailNode.h"
#include "app/views/game/settle/XueZhanDaoDiSettleCellGameUINode.h"
#include "app/views/game/settle/SettleCellGroup.h"

namespace mj {

// A blood-battle card: the seat's status and counts over the card, and the blood-battle detail beside it.
class XueZhanDaoDiSettleCellGroup : public SettleCellGroup {
 public:
  using SettleCellGroup::SettleCellGroup;

 protected:
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SeatLocalSettlePlayerDataPtr& row,
                                                      const pf::NodePtr& specialPanel,
                                                      const pf::NodePtr& winActionPanel) override {
    // The values are matched by position. Both panels have the same pointer type, so swapping them
    // would still compile.
    return SettleCellGameUINode::create<XueZhanDaoDiSettleCellGameUINode>({row, specialPanel, winActionPanel});
  }
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(
      const PlayerSettleDetailNodeBase::Params& params) override {
    return PlayerSettleDetailNodeBase::create<XueZhanDaoDiPlayerSettleDetailNode>(params);
  }
};

}  // namespace mj
