#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiHandAndPairNode.h"

#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiBottomHandCardsNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiBottomPairListNode.h"

namespace mj {

GuiYangZhuoJiHandAndPairNode::GuiYangZhuoJiHandAndPairNode()
    : HandAndPairNode(HandCardsNodeBase::create<GuiYangZhuoJiBottomHandCardsNode>(),
                      PairListNode::create<GuiYangZhuoJiBottomPairListNode>()) {}

}  // namespace mj
