#pragma once
#include "ui/views/game/seat/PairNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiCardNode.h"

namespace mj {

// A Guiyang meld: the plain side's meld `Plain` drawn with Guiyang tiles, with the arrow on the
// fourth tile of a kong claimed from a discard and the seat's chicken marks. Its tints survive a
// new card back. Made with PairNode::create<Side>().
template <class Plain>
class GuiYangZhuoJiPairNode : public Plain {
 public:
  using Plain::Plain;

  void setCardDataArr(const CardDataArr* tiles) override {
    Plain::setCardDataArr(tiles);
    const auto& views = this->getCardNodeArr();
    for (std::size_t i = 0; i < views.size(); ++i) {
      if (auto* view = dynamic_cast<GuiYangZhuoJiCardNode*>(views[i].get()))
        view->setCardJianTouDirection(getJianTouWithIndex(static_cast<int>(i) + 1));
    }
  }

  void setCardBackground(const std::optional<CardBackgroundData>& record) override {
    Plain::setCardBackground(record);
    GuiYangZhuoJiCardNode::reapplyStatuses(this->getCardNodeArr());
  }

  void setGameCardStatus(int mark, int chickenId) { GuiYangZhuoJiCardNode::markTiles(this->getCardNodeArr(), mark, chickenId); }
  int getJianTouWithIndex(int index) const { return GuiYangZhuoJiCardNode::jianTouDirectionOf(this->getPairData(), index); }

 protected:
  CardNodePtr newCardNode(int state) const override { return GuiYangZhuoJiCardNode::create(nullptr, pf::Table{{"state", state}}); }
};

}  // namespace mj
