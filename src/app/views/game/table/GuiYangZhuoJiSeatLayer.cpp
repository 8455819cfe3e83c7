/*
 * Chooses the side views of this variant: for a direction it pairs the variant's own cards node
 * with the common hand node of that side and leaves building them to makeSide.
 */
#include "app/views/game/table/GuiYangZhuoJiSeatLayer.h"

#include "app/configs/IdConfig.h"
#include "app/views/game/seat/bottom/BottomHandNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiBottomPlayerCardsNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiLeftPlayerCardsNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiRightPlayerCardsNode.h"
#include "app/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiTopPlayerCardsNode.h"
#include "app/views/game/seat/left/LeftHandNode.h"
#include "app/views/game/seat/right/RightHandNode.h"
#include "app/views/game/seat/top/TopHandNode.h"

namespace mj {

std::shared_ptr<PlayerCardsNodeBase> GuiYangZhuoJiSeatLayer::newPlayerCardsNode(int direction) {
  // Only the cards nodes are special here, so a change to a common hand node shows on this table
  // too.
  switch (direction) {
    case kBottomIndex: return makeSide<GuiYangZhuoJiBottomPlayerCardsNode, BottomHandNode>();
    case kRightIndex: return makeSide<GuiYangZhuoJiRightPlayerCardsNode, RightHandNode>();
    case kTopIndex: return makeSide<GuiYangZhuoJiTopPlayerCardsNode, TopHandNode>();
    case kLeftIndex: return makeSide<GuiYangZhuoJiLeftPlayerCardsNode, LeftHandNode>();
    // Null for any direction outside the four.
    default: return nullptr;
  }
}

}  // namespace mj
