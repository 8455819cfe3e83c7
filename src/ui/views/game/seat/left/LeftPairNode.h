#pragma once
#include "ui/views/game/seat/PairNode.h"

namespace mj {

// One left meld: three tiles on the perspective path and a kong's fourth over the middle one.
// Made with PairNode::create<LeftPairNode>().
class LeftPairNode : public PairNode {
 public:
  LeftPairNode();

 protected:
  void initPosInfo() override;
  void initScaleInfo() override {}
};

}  // namespace mj
