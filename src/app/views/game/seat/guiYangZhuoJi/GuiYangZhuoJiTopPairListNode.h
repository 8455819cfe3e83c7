#pragma once
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiPairListNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiTopPairNode.h"
#include "app/views/game/seat/top/TopPairListNode.h"

namespace mj {

// The opposite seat's Guiyang meld row. Made with PairListNode::create<GuiYangZhuoJiTopPairListNode>().
class GuiYangZhuoJiTopPairListNode : public GuiYangZhuoJiPairListNode<TopPairListNode, GuiYangZhuoJiTopPairNode> {};

}  // namespace mj
