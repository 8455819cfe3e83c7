/*
 * Clips a node's subtree to a rectangle in its own coordinates by pushing the clip before drawing
 * and popping it after.
 */
#include "platform/render/ClippingRectangleNode.h"

#include "platform/render/Renderer.h"

namespace pf {

ClippingRectangleNodePtr ClippingRectangleNode::create() { return std::make_shared<ClippingRectangleNode>(); }

ClippingRectangleNodePtr ClippingRectangleNode::create(const Rect& clippingRegion) {
  auto node = create();
  node->setClippingRegion(clippingRegion);
  return node;
}

void ClippingRectangleNode::drawSubtree(Renderer& renderer, const Mat& parentTransform) {
  if (!isVisible()) return;
  if (!enabled_) {
    Node::drawSubtree(renderer, parentTransform);
    return;
  }
  // This node's transform is included because the region is local; Node::drawSubtree still takes
  // the parent's transform.
  const Rect world = (parentTransform * nodeToParentTransform()).applyToRect(region_);
  renderer.pushClipRect(world.origin.x, world.origin.y, world.size.width, world.size.height);
  Node::drawSubtree(renderer, parentTransform);
  renderer.popClipRect();
}

}  // namespace pf
