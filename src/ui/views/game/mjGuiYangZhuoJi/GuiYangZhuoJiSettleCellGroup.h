#pragma once
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPlayerSettleDetailNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleCellGameUINode.h"
#include "ui/views/game/settle/VariantSettleCellGroup.h"

namespace mj {

// A Guiyang card: the seat's patterns or ready state and its chicken and bean sums over the card,
// and the Guiyang detail beside it.
class GuiYangZhuoJiSettleCellGroup
    : public VariantSettleCellGroup<GuiYangZhuoJiSettleCellGameUINode, GuiYangZhuoJiPlayerSettleDetailNode> {
 public:
  using VariantSettleCellGroup::VariantSettleCellGroup;
};

}  // namespace mj
