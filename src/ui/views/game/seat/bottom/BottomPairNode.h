#pragma once
#include "ui/views/game/seat/PairNode.h"

namespace mj {

// One own meld: three tiles side by side and a kong's fourth on top of the middle one, 228 × 106.
// Made with PairNode::create<BottomPairNode>().
class BottomPairNode : public PairNode {
 public:
  static constexpr float kKongLift = 25;
  BottomPairNode();
  // The own tile step: a lying tile's width less 4 points.
  static float getTileStep();

 protected:
  void initPosInfo() override;
};

}  // namespace mj
