#pragma once
#include "app/views/game/seat/left/LeftPairListNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiLeftPairNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiPairListNode.h"

namespace mj {

// The left neighbour's Guiyang meld row. Made with PairListNode::create<GuiYangZhuoJiLeftPairListNode>().
class GuiYangZhuoJiLeftPairListNode : public GuiYangZhuoJiPairListNode<LeftPairListNode, GuiYangZhuoJiLeftPairNode> {};

}  // namespace mj
