#pragma once
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPairNode.h"
#include "ui/views/game/seat/top/TopPairNode.h"

namespace mj {

// One Guiyang meld of the opposite seat. Made with PairNode::create<GuiYangZhuoJiTopPairNode>().
class GuiYangZhuoJiTopPairNode : public GuiYangZhuoJiPairNode<TopPairNode> {};

}  // namespace mj
