#pragma once
#include <algorithm>
#include <utility>

#include "platform/engine/Node.h"

namespace testsupport {

// The lowest and highest opacity at which any part of the node's subtree is drawn.
inline std::pair<int, int> drawnOpacityRange(const pf::Node& node) {
  std::pair<int, int> range{node.getDisplayedOpacity(), node.getDisplayedOpacity()};
  for (const auto& part : node.getChildren()) {
    const auto [low, high] = drawnOpacityRange(*part);
    range = {std::min(range.first, low), std::max(range.second, high)};
  }
  return range;
}

}  // namespace testsupport
