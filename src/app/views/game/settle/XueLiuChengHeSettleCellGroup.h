#pragma once
#include "app/views/game/settle/XueLiuChengHePlayerSettleDetailNode.h"
#include "app/views/game/settle/XueLiuChenHeSettleCellGameUINode.h"
#include "app/views/game/settle/SettleCellGroup.h"

namespace mj {

// A blood-flowing card: the seat's status and counts over the card, and the blood-flowing detail beside it.
class XueLiuChengHeSettleCellGroup : public SettleCellGroup {
 public:
  using SettleCellGroup::SettleCellGroup;

 protected:
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SeatLocalSettlePlayerDataPtr& row,
                                                      const pf::NodePtr& specialPanel,
                                                      const pf::NodePtr& winActionPanel) override {
    return SettleCellGameUINode::create<XueLiuChenHeSettleCellGameUINode>({row, specialPanel, winActionPanel});
  }
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(
      const PlayerSettleDetailNodeBase::Params& params) override {
    return PlayerSettleDetailNodeBase::create<XueLiuChengHePlayerSettleDetailNode>(params);
  }
};

}  // namespace mj
