#pragma once
#include "ui/views/game/seat/right/RightOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiOutCardsNodeBase.h"

namespace mj {

// The right neighbour's Guiyang discard area. Made with OutCardsNodeBase::create<GuiYangZhuoJiRightOutCardsNode>().
class GuiYangZhuoJiRightOutCardsNode : public GuiYangZhuoJiOutCardsNodeBase<RightOutCardsNode> {};

}  // namespace mj
