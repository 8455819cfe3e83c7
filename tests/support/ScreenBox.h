#pragma once
#include <algorithm>
#include <cmath>

#include "platform/base/Geometry.h"
#include "platform/engine/Node.h"

namespace testsupport {

// A node's box on screen: its content rectangle through every scale and position of its parents.
inline pf::Rect screenBox(const pf::Node& node) {
  const pf::Size size = node.getContentSize();
  const pf::Vec2 low = node.convertToWorldSpace({0, 0});
  const pf::Vec2 high = node.convertToWorldSpace({size.width, size.height});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

}  // namespace testsupport
