#pragma once
#include "ui/views/game/seat/top/TopPlayerCardsNode.h"

namespace mj {

// The opposite seat's tiles at the Guiyang table: the plain top side with the Guiyang rows; every
// reload tints the ones of bamboos in the melds (and, during play, the discards).
// Made with PlayerCardsNodeBase::create<GuiYangZhuoJiTopPlayerCardsNode>().
class GuiYangZhuoJiTopPlayerCardsNode : public TopPlayerCardsNode {
 public:
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;

 protected:
  const char* getViewName() const override { return "GuiYangZhuoJiTopPlayerCardsNode"; }
  std::shared_ptr<OutCardsNodeBase> getTopOutCardsNodeClass() override;
  std::shared_ptr<HandCardsNodeBase> getTopHandCardsNodeClass() override;
  std::shared_ptr<PairListNode> getTopPairListNodeClass() override;
};

}  // namespace mj
