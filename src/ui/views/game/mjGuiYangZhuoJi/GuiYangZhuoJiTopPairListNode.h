#pragma once
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopPairNode.h"
#include "ui/views/game/seat/top/TopPairListNode.h"

namespace mj {

// The opposite seat's Guiyang meld row. Made with PairListNode::create<GuiYangZhuoJiTopPairListNode>().
class GuiYangZhuoJiTopPairListNode : public GuiYangZhuoJiPairListNode<TopPairListNode, GuiYangZhuoJiTopPairNode> {};

}  // namespace mj
