#pragma once
#include "ui/views/game/seat/bottom/BottomPairNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPairNode.h"

namespace mj {

// One own Guiyang meld. Made with PairNode::create<GuiYangZhuoJiBottomPairNode>().
class GuiYangZhuoJiBottomPairNode : public GuiYangZhuoJiPairNode<BottomPairNode> {};

}  // namespace mj
