#pragma once
#include "ui/views/game/seat/left/LeftHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiHandCardsNodeBase.h"

namespace mj {

// The left neighbour's Guiyang hand row. Made with HandCardsNodeBase::create<GuiYangZhuoJiLeftHandCardsNode>().
class GuiYangZhuoJiLeftHandCardsNode : public GuiYangZhuoJiHandCardsNodeBase<LeftHandCardsNode> {};

}  // namespace mj
