#pragma once
#include "app/views/game/settle/GuiYangZhuoJiPlayerSettleDetailNode.h"
#include "app/views/game/settle/GuiYangZhuoJiSettleCellGameUINode.h"
#include "app/views/game/settle/SettleCellGroup.h"

namespace mj {

// A Guiyang card: the seat's patterns or ready state and its chicken and bean sums over the card,
// and the Guiyang detail beside it.
class GuiYangZhuoJiSettleCellGroup : public SettleCellGroup {
 public:
  using SettleCellGroup::SettleCellGroup;

 protected:
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SeatLocalSettlePlayerDataPtr& row,
                                                      const pf::NodePtr& specialPanel,
                                                      const pf::NodePtr& winActionPanel) override {
    return SettleCellGameUINode::create<GuiYangZhuoJiSettleCellGameUINode>({row, specialPanel, winActionPanel});
  }
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(
      const PlayerSettleDetailNodeBase::Params& params) override {
    return PlayerSettleDetailNodeBase::create<GuiYangZhuoJiPlayerSettleDetailNode>(params);
  }
};

}  // namespace mj
