#pragma once
#include "ui/views/game/seat/PairListNode.h"

namespace mj {

// The right meld row: four melds on the hand row's path from its near end, meld m over hand
// slots 3m − 2 to 3m. Made with PairListNode::create<RightPairListNode>().
class RightPairListNode : public PairListNode {
 public:
  static constexpr float kPairScale = 0.94f;
  static constexpr float kAnimRotation = -110;
  RightPairListNode();

 protected:
  void initPosInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
