/*
 * Maps the node's origin corner and its content-size corner to world space and takes their
 * difference as the width and height.
 */
#pragma once
#include "platform/engine/Node.h"

namespace testsupport {

// The node's box in screen coordinates.
inline pf::Rect worldBox(const pf::Node& node) {
  const pf::Vec2 lower = node.convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Vec2 upper = node.convertToWorldSpace(pf::Vec2(node.getContentSize().width, node.getContentSize().height));
  return pf::Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
}

}  // namespace testsupport
