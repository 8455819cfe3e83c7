#pragma once
#include "ui/views/game/seat/PairListNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiCardNode.h"

namespace mj {

// A Guiyang meld row: the plain side's row `Plain` (places, claim effect) holding the Guiyang
// melds `Pair`, and the seat's chicken marks on all of them. Made with PairListNode::create<Side>().
template <class Plain, class Pair>
class GuiYangZhuoJiPairListNode : public Plain {
 public:
  GuiYangZhuoJiPairListNode() {
    this->setPairNodeClass([] { return PairNode::create<Pair>(); });
  }

  // During play the sides call it with (1, 0): ones of bamboos YAOJI, every other tile NORMAL.
  void setGamePaifCardStatus(int mark, int chickenId) {
    for (const auto& meld : this->getPairNodeArr()) GuiYangZhuoJiCardNode::markTiles(meld->getCardNodeArr(), mark, chickenId);
  }
};

}  // namespace mj
