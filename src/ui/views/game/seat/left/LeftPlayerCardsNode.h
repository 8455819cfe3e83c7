#pragma once
#include "ui/views/game/seat/PlayerCardsNodeBase.h"

namespace mj {

// The left seat's tiles: the hand climbing the left edge with its melds at the far end, the
// discards in four columns beside it, every discard thrown in from beyond the left edge.
// Made with PlayerCardsNodeBase::create<LeftPlayerCardsNode>().
class LeftPlayerCardsNode : public PlayerCardsNodeBase {
 public:
  LeftPlayerCardsNode();
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override { resetOtherSide(data); }

 protected:
  void initLayout(const pf::Table& params) override;
  const char* getViewName() const override { return "LeftPlayerCardsNode"; }
  virtual std::shared_ptr<OutCardsNodeBase> getLeftOutCardsNodeClass();
  virtual std::shared_ptr<HandCardsNodeBase> getLeftHandCardsNodeClass();
  virtual std::shared_ptr<PairListNode> getLeftPairListNodeClass();
};

}  // namespace mj
