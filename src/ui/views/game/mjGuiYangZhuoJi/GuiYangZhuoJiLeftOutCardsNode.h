#pragma once
#include "ui/views/game/seat/left/LeftOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiOutCardsNodeBase.h"

namespace mj {

// The left neighbour's Guiyang discard area. Made with OutCardsNodeBase::create<GuiYangZhuoJiLeftOutCardsNode>().
class GuiYangZhuoJiLeftOutCardsNode : public GuiYangZhuoJiOutCardsNodeBase<LeftOutCardsNode> {};

}  // namespace mj
