#pragma once
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"

namespace mj {

// The own seat's tiles at the Guiyang table: the plain own seat with the Guiyang rows. Every
// reload tints the ones of bamboos in the melds (and, during play, the discards). A reload that
// the hand skips because the player is choosing a ting discard keeps the pending ting, so the
// chosen tile still goes out as a ting declaration.
// Made with PlayerCardsNodeBase::create<GuiYangZhuoJiBottomPlayerCardsNode>().
class GuiYangZhuoJiBottomPlayerCardsNode : public BottomPlayerCardsNode {
 public:
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;

 protected:
  const char* getViewName() const override { return "GuiYangZhuoJiBottomPlayerCardsNode"; }
  std::shared_ptr<OutCardsNodeBase> getBottomOutCardsNodeClass() override;
  std::shared_ptr<HandCardsNodeBase> getBottomHandCardsNodeClass() override;
  std::shared_ptr<PairListNode> getBottomPairListNodeClass() override;
};

}  // namespace mj
