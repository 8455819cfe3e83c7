#pragma once
#include "ui/views/game/seat/PairListNode.h"

namespace mj {

// The left meld row: four melds on the hand row's path at its far end, meld m over hand slots
// 3m − 2 to 3m. Made with PairListNode::create<LeftPairListNode>().
class LeftPairListNode : public PairListNode {
 public:
  static constexpr float kPairScale = 0.94f;
  static constexpr float kAnimRotation = 110;
  LeftPairListNode();

 protected:
  void initPosInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
