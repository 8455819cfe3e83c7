/*
 * Passes the base picture newly created own-side Guiyang hand and meld rows, so both exist before
 * this constructor's empty body runs.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiHandAndPairNode.h"

#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPairListNode.h"

namespace mj {

GuiYangZhuoJiHandAndPairNode::GuiYangZhuoJiHandAndPairNode()
    : HandAndPairNode(HandCardsNodeBase::create<GuiYangZhuoJiBottomHandCardsNode>(),
                      PairListNode::create<GuiYangZhuoJiBottomPairListNode>()) {}

}  // namespace mj
