#pragma once
#include "ui/views/public/GoldButtonNode.h"

namespace mj {

// The diamond balance, with its own sparkle.
class DiamondButtonNode : public GoldButtonNode {
 public:
  DiamondButtonNode() : GoldButtonNode(Look{"res/image/icon/icon_middle_diamond.png", 5.0f / 7.0f}) {}
  void playGrowAnim() override;

 protected:
  explicit DiamondButtonNode(const Look& look) : GoldButtonNode(look) {}
  // The diamond's and the heart's sparkle A: two flashes at P1 and P2.
  static Steps flashTwice(const pf::Vec2& p1, const pf::Vec2& p2);
};

}  // namespace mj
