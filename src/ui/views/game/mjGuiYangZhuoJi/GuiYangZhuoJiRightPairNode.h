#pragma once
#include "ui/views/game/seat/right/RightPairNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPairNode.h"

namespace mj {

// One Guiyang meld of the right neighbour. Made with PairNode::create<GuiYangZhuoJiRightPairNode>().
class GuiYangZhuoJiRightPairNode : public GuiYangZhuoJiPairNode<RightPairNode> {};

}  // namespace mj
