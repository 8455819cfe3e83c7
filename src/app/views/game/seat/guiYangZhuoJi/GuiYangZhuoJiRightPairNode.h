#pragma once
#include "app/views/game/seat/right/RightPairNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiPairNode.h"

namespace mj {

// One Guiyang meld of the right neighbour. Made with PairNode::create<GuiYangZhuoJiRightPairNode>().
class GuiYangZhuoJiRightPairNode : public GuiYangZhuoJiPairNode<RightPairNode> {};

}  // namespace mj
