#pragma once
#include "ui/views/game/seat/left/LeftPairNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPairNode.h"

namespace mj {

// One Guiyang meld of the left neighbour. Made with PairNode::create<GuiYangZhuoJiLeftPairNode>().
class GuiYangZhuoJiLeftPairNode : public GuiYangZhuoJiPairNode<LeftPairNode> {};

}  // namespace mj
