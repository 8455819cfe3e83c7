#pragma once
#include "ui/views/game/seat/PairNode.h"

namespace mj {

// One right meld: three tiles on the perspective path and a kong's fourth over the middle one.
// Made with PairNode::create<RightPairNode>().
class RightPairNode : public PairNode {
 public:
  RightPairNode();

 protected:
  void initPosInfo() override;
  void initScaleInfo() override {}
  void initZorderInfo() override;
};

}  // namespace mj
