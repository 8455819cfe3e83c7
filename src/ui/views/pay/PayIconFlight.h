#pragma once
#include <functional>

#include "platform/engine/Node.h"

namespace mj {

// The flight of a purchase's extra into the bought amount: five copies of the item's icon leave
// the start one after another (the i-th after 0.1 × i s), each moves in 0.3 s, easing in, to the
// target, plays the goods-fly sound there and is removed.
class PayIconFlight {
 public:
  static constexpr int kCopies = 5;
  static constexpr float kCopyStep = 0.1f;
  static constexpr float kCopyFlight = 0.3f;
  static constexpr float kEaseRate = 0.5f;
  static constexpr int kCopyDepth = 10;
  static constexpr const char* kFlySound = "sound/goods_fly.";

  // Start and target in the space's coordinates; `arrived` comes once, with the first copy.
  static void send(pf::Node& space, const std::function<pf::NodePtr()>& makeCopy, const pf::Vec2& start,
                   const pf::Vec2& target, std::function<void()> arrived = nullptr);
};

}  // namespace mj
