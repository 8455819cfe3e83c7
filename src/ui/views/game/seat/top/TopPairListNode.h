#pragma once
#include "ui/views/game/seat/PairListNode.h"

namespace mj {

// The top meld row: four melds from the viewer's right end of the top hand row, meld m over hand
// slots 3m − 2 to 3m. Made with PairListNode::create<TopPairListNode>().
class TopPairListNode : public PairListNode {
 public:
  static constexpr float kPairScale = 0.94f;
  static constexpr float kAnimRotation = 180;
  TopPairListNode();

 protected:
  void initPosInfo() override;
};

}  // namespace mj
