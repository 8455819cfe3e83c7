/*
 * Joins a Guiyang own-seat hand row and a Guiyang own-seat meld row into one node, making both
 * here and passing them to the base constructor.
 */
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiHandAndPairNode.h"

#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiBottomHandCardsNode.h"
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiBottomPairListNode.h"

namespace mj {

GuiYangZhuoJiHandAndPairNode::GuiYangZhuoJiHandAndPairNode()
    : HandAndPairNode(HandCardsNodeBase::create<GuiYangZhuoJiBottomHandCardsNode>(),
                      PairListNode::create<GuiYangZhuoJiBottomPairListNode>()) {}

}  // namespace mj
