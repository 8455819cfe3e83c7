/*
 * Builds the diamond button's sparkle from the base class's step helpers: image A flashes at two
 * points, then image B at two others, and both end where they started so that the next round
 * follows the same path.
 */
#include "ui/views/public/DiamondButtonNode.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

// The moves take no time and come right after fadeAway, so the image jumps while it can't be seen.
GoldButtonNode::Steps DiamondButtonNode::flashTwice(const pf::Vec2& p1, const pf::Vec2& p2) {
  return {grow(1.5f, 0.2f), pf::DelayTime::create(0.1f), fadeAway(0.2f), pf::MoveTo::create(0, p2),
          grow(1, 0.2f),    pf::DelayTime::create(0.1f), fadeAway(0.2f), pf::MoveTo::create(0, p1)};
}

void DiamondButtonNode::playGrowAnim() {
  const pf::Vec2 p1(-2, 8), p2(17, 17), p3(18, 3), p4(-10, -7);
  const Sparkle sparkle =
      addSparkle("res/image/icon/icon_gold_grow.png", p1, "res/image/icon/icon_gold_grow2.png", p3);
  runSparkle(sparkle, flashTwice(p1, p2), [p3, p4] {
    return Steps{grow(0.8f, 0.2f), pf::DelayTime::create(0.1f), fadeAway(0.2f), pf::MoveTo::create(0, p4),
                 grow(1.2f, 0.2f), spin(), fadeAway(0.2f), pf::MoveTo::create(0, p3)};
  });
}

}  // namespace mj
