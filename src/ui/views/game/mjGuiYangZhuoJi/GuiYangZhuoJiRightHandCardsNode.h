#pragma once
#include "ui/views/game/seat/right/RightHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiHandCardsNodeBase.h"

namespace mj {

// The right neighbour's Guiyang hand row. Made with HandCardsNodeBase::create<GuiYangZhuoJiRightHandCardsNode>().
class GuiYangZhuoJiRightHandCardsNode : public GuiYangZhuoJiHandCardsNodeBase<RightHandCardsNode> {};

}  // namespace mj
