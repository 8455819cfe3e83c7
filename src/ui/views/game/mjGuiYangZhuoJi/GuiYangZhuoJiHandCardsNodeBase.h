#pragma once
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiCardNode.h"

namespace mj {

// A Guiyang hand row: the plain side's row `Plain` (its geometry, states and touch) drawn with
// Guiyang tiles, which take the end marks when the hand is over. Hand tiles carry no tint during
// play. Made with HandCardsNodeBase::create<Side>().
template <class Plain>
class GuiYangZhuoJiHandCardsNodeBase : public Plain {
 public:
  using Plain::Plain;

  // The caught chicken (0: none) tinted on every tile holding data, the ones of bamboos too.
  void setEndCardStatus(int chickenId) { GuiYangZhuoJiCardNode::markHandTiles(this->getCardNodeArr(), chickenId); }

 protected:
  CardNodePtr newCardNode(int state) const override { return GuiYangZhuoJiCardNode::create(nullptr, pf::Table{{"state", state}}); }
};

}  // namespace mj
