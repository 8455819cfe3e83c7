#pragma once
#include "ui/views/game/seat/left/LeftPlayerCardsNode.h"

namespace mj {

// The left neighbour's tiles at the Guiyang table: the plain side with the Guiyang rows; every
// reload tints the ones of bamboos in the melds (and, during play, the discards).
// Made with PlayerCardsNodeBase::create<GuiYangZhuoJiLeftPlayerCardsNode>().
class GuiYangZhuoJiLeftPlayerCardsNode : public LeftPlayerCardsNode {
 public:
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;

 protected:
  const char* getViewName() const override { return "GuiYangZhuoJiLeftPlayerCardsNode"; }
  std::shared_ptr<OutCardsNodeBase> getLeftOutCardsNodeClass() override;
  std::shared_ptr<HandCardsNodeBase> getLeftHandCardsNodeClass() override;
  std::shared_ptr<PairListNode> getLeftPairListNodeClass() override;
};

}  // namespace mj
