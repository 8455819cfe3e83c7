#pragma once
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiHandCardsNodeBase.h"
#include "ui/views/game/seat/top/TopHandCardsNode.h"

namespace mj {

// The opposite seat's Guiyang hand row. Made with HandCardsNodeBase::create<GuiYangZhuoJiTopHandCardsNode>().
class GuiYangZhuoJiTopHandCardsNode : public GuiYangZhuoJiHandCardsNodeBase<TopHandCardsNode> {};

}  // namespace mj
