#pragma once
#include "ui/views/game/seat/HandCardsNodeBase.h"

namespace mj {

// The left seat's hand row: 14 slots on the perspective path up the left edge, slot 14 (the drawn
// tile) nearest the player. Made with HandCardsNodeBase::create<LeftHandCardsNode>().
class LeftHandCardsNode : public HandCardsNodeBase {
 public:
  LeftHandCardsNode();

 protected:
  void initPosInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
