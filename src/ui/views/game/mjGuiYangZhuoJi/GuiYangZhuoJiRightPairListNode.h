#pragma once
#include "ui/views/game/seat/right/RightPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPairNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPairListNode.h"

namespace mj {

// The right neighbour's Guiyang meld row. Made with PairListNode::create<GuiYangZhuoJiRightPairListNode>().
class GuiYangZhuoJiRightPairListNode : public GuiYangZhuoJiPairListNode<RightPairListNode, GuiYangZhuoJiRightPairNode> {};

}  // namespace mj
