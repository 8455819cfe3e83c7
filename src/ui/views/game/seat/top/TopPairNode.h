#pragma once
#include "ui/views/game/seat/PairNode.h"

namespace mj {

// One top meld: three tiles from the viewer's right and a kong's fourth on the middle one.
// Made with PairNode::create<TopPairNode>().
class TopPairNode : public PairNode {
 public:
  static constexpr float kKongLift = 25;
  TopPairNode();

 protected:
  void initPosInfo() override;
};

}  // namespace mj
