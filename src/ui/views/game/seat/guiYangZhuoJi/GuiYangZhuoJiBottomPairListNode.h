#pragma once
#include "ui/views/game/seat/bottom/BottomPairListNode.h"
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiBottomPairNode.h"
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiPairListNode.h"

namespace mj {

// The own Guiyang meld row. Made with PairListNode::create<GuiYangZhuoJiBottomPairListNode>().
class GuiYangZhuoJiBottomPairListNode : public GuiYangZhuoJiPairListNode<BottomPairListNode, GuiYangZhuoJiBottomPairNode> {};

}  // namespace mj
