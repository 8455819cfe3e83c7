#pragma once
#include "ui/views/game/seat/bottom/BottomPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPairNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPairListNode.h"

namespace mj {

// The own Guiyang meld row. Made with PairListNode::create<GuiYangZhuoJiBottomPairListNode>().
class GuiYangZhuoJiBottomPairListNode : public GuiYangZhuoJiPairListNode<BottomPairListNode, GuiYangZhuoJiBottomPairNode> {};

}  // namespace mj
