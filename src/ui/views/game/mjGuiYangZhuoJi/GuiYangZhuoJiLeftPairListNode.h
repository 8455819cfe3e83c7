#pragma once
#include "ui/views/game/seat/left/LeftPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPairNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPairListNode.h"

namespace mj {

// The left neighbour's Guiyang meld row. Made with PairListNode::create<GuiYangZhuoJiLeftPairListNode>().
class GuiYangZhuoJiLeftPairListNode : public GuiYangZhuoJiPairListNode<LeftPairListNode, GuiYangZhuoJiLeftPairNode> {};

}  // namespace mj
