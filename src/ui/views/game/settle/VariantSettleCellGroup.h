#pragma once
#include "ui/views/game/settle/SettleCellGroup.h"

namespace mj {

// A rule variant's card group: the variant's part over the card and its detail beside it are the
// only things a variant picks.
template <class GameUINode, class DetailNode>
class VariantSettleCellGroup : public SettleCellGroup {
 public:
  using SettleCellGroup::SettleCellGroup;

 protected:
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SeatLocalSettlePlayerDataPtr& row,
                                                      const pf::NodePtr& specialPanel,
                                                      const pf::NodePtr& winActionPanel) override {
    return SettleCellGameUINode::create<GameUINode>({row, specialPanel, winActionPanel});
  }
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(
      const PlayerSettleDetailNodeBase::Params& params) override {
    return PlayerSettleDetailNodeBase::create<DetailNode>(params);
  }
};

}  // namespace mj
