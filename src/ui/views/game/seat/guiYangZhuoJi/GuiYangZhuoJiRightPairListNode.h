#pragma once
#include "ui/views/game/seat/right/RightPairListNode.h"
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiRightPairNode.h"
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiPairListNode.h"

namespace mj {

// The right neighbour's Guiyang meld row. Made with PairListNode::create<GuiYangZhuoJiRightPairListNode>().
class GuiYangZhuoJiRightPairListNode : public GuiYangZhuoJiPairListNode<RightPairListNode, GuiYangZhuoJiRightPairNode> {};

}  // namespace mj
