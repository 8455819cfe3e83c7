#pragma once
#include "ui/views/game/seat/bottom/BottomOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiOutCardsNodeBase.h"

namespace mj {

// The own Guiyang discard area: the plain own area (its breakpoint order and the narrowed
// both-hands mode) with Guiyang tiles and tints.
// Made with OutCardsNodeBase::create<GuiYangZhuoJiBottomOutCardsNode>().
class GuiYangZhuoJiBottomOutCardsNode : public GuiYangZhuoJiOutCardsNodeBase<BottomOutCardsNode> {};

}  // namespace mj
