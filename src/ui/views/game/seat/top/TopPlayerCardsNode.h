#pragma once
#include "ui/views/game/seat/PlayerCardsNodeBase.h"

namespace mj {

// The top seat's tiles: the hand at half size along the top edge with its melds at the viewer's
// right, the discards below it, every discard thrown in from beyond the top edge.
// Made with PlayerCardsNodeBase::create<TopPlayerCardsNode>().
class TopPlayerCardsNode : public PlayerCardsNodeBase {
 public:
  static constexpr float kContainerScale = 0.5f;
  TopPlayerCardsNode();
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override { resetOtherSide(data); }

 protected:
  void initLayout(const pf::Table& params) override;
  const char* getViewName() const override { return "TopPlayerCardsNode"; }
  virtual std::shared_ptr<OutCardsNodeBase> getTopOutCardsNodeClass();
  virtual std::shared_ptr<HandCardsNodeBase> getTopHandCardsNodeClass();
  virtual std::shared_ptr<PairListNode> getTopPairListNodeClass();
};

}  // namespace mj
