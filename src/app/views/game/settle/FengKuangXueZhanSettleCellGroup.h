#pragma once
#include "app/views/game/settle/FengKuangXueZhanPlayerSettleDetailNode.h"
#include "app/views/game/settle/FengKuangXueZhanSettleCellGameUINode.h"
#include "app/views/game/settle/SettleCellGroup.h"

namespace mj {

// A crazy blood battle card: the seat's end status and its win and kong counts over the card, and
// the list of its running-settlement payments beside it.
class FengKuangXueZhanSettleCellGroup : public SettleCellGroup {
 public:
  using SettleCellGroup::SettleCellGroup;

 protected:
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SeatLocalSettlePlayerDataPtr& row,
                                                      const pf::NodePtr& specialPanel,
                                                      const pf::NodePtr& winActionPanel) override {
    return SettleCellGameUINode::create<FengKuangXueZhanSettleCellGameUINode>({row, specialPanel, winActionPanel});
  }
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(
      const PlayerSettleDetailNodeBase::Params& params) override {
    return PlayerSettleDetailNodeBase::create<FengKuangXueZhanPlayerSettleDetailNode>(params);
  }
};

}  // namespace mj
