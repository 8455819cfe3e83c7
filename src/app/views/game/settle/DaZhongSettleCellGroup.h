#pragma once
#include "app/views/game/settle/DaZhongPlayerSettleDetailNode.h"
#include "app/views/game/settle/DaZhongSettleCellGameUINode.h"
#include "app/views/game/settle/SettleCellGroup.h"

namespace mj {

// A four-player national-standard card: how the hand ended and the points over the card, and the
// national-standard detail beside it.
class DaZhongSettleCellGroup : public SettleCellGroup {
 public:
  using SettleCellGroup::SettleCellGroup;

 protected:
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SeatLocalSettlePlayerDataPtr& row,
                                                      const pf::NodePtr& specialPanel,
                                                      const pf::NodePtr& winActionPanel) override {
    return SettleCellGameUINode::create<DaZhongSettleCellGameUINode>({row, specialPanel, winActionPanel});
  }
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(
      const PlayerSettleDetailNodeBase::Params& params) override {
    return PlayerSettleDetailNodeBase::create<DaZhongPlayerSettleDetailNode>(params);
  }
};

}  // namespace mj
