#pragma once
#include "app/views/game/seat/bottom/BottomPairNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiPairNode.h"

namespace mj {

// One own Guiyang meld. Made with PairNode::create<GuiYangZhuoJiBottomPairNode>().
class GuiYangZhuoJiBottomPairNode : public GuiYangZhuoJiPairNode<BottomPairNode> {};

}  // namespace mj
