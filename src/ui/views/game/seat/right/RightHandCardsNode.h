#pragma once
#include "ui/views/game/seat/HandCardsNodeBase.h"

namespace mj {

// The right seat's hand row: 14 slots on the perspective path up the right edge, slot 1 nearest
// the player and slot 14 (the drawn tile) farthest. Made with HandCardsNodeBase::create<RightHandCardsNode>().
class RightHandCardsNode : public HandCardsNodeBase {
 public:
  RightHandCardsNode();

 protected:
  void initPosInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
