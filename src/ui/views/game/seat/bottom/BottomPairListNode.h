#pragma once
#include "ui/views/game/seat/PairListNode.h"

namespace mj {

// The own meld row: four meld places over the left end of the own hand row, meld place k covering
// hand slots 3k − 2 to 3k. Made with PairListNode::create<BottomPairListNode>().
class BottomPairListNode : public PairListNode {
 public:
  static constexpr float kPairScale = 0.94f;
  BottomPairListNode();

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
