#pragma once
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiOutCardsNodeBase.h"
#include "ui/views/game/seat/top/TopOutCardsNode.h"

namespace mj {

// The opposite seat's Guiyang discard area: the plain top area (its breakpoint order and the
// narrowed both-hands mode) with Guiyang tiles and tints.
// Made with OutCardsNodeBase::create<GuiYangZhuoJiTopOutCardsNode>().
class GuiYangZhuoJiTopOutCardsNode : public GuiYangZhuoJiOutCardsNodeBase<TopOutCardsNode> {};

}  // namespace mj
