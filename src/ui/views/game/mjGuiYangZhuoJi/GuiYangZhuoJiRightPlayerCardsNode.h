#pragma once
#include "ui/views/game/seat/right/RightPlayerCardsNode.h"

namespace mj {

// The right neighbour's tiles at the Guiyang table: the plain side with the Guiyang rows; every
// reload tints the ones of bamboos in the melds (and, during play, the discards).
// Made with PlayerCardsNodeBase::create<GuiYangZhuoJiRightPlayerCardsNode>().
class GuiYangZhuoJiRightPlayerCardsNode : public RightPlayerCardsNode {
 public:
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;

 protected:
  const char* getViewName() const override { return "GuiYangZhuoJiRightPlayerCardsNode"; }
  std::shared_ptr<OutCardsNodeBase> getRightOutCardsNodeClass() override;
  std::shared_ptr<HandCardsNodeBase> getRightHandCardsNodeClass() override;
  std::shared_ptr<PairListNode> getRightPairListNodeClass() override;
};

}  // namespace mj
