#pragma once
#include "ui/views/game/seat/PlayerCardsNodeBase.h"

namespace mj {

// The right seat's tiles: the hand climbing the right edge with its melds at the near end, the
// discards in four columns beside it, every discard thrown in from beyond the right edge.
// Made with PlayerCardsNodeBase::create<RightPlayerCardsNode>().
class RightPlayerCardsNode : public PlayerCardsNodeBase {
 public:
  RightPlayerCardsNode();
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override { resetOtherSide(data); }

 protected:
  void initLayout(const pf::Table& params) override;
  const char* getViewName() const override { return "RightPlayerCardsNode"; }
  virtual std::shared_ptr<OutCardsNodeBase> getRightOutCardsNodeClass();
  virtual std::shared_ptr<HandCardsNodeBase> getRightHandCardsNodeClass();
  virtual std::shared_ptr<PairListNode> getRightPairListNodeClass();
};

}  // namespace mj
