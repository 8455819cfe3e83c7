#include "platform/ui/SkewNode.h"

#include <cmath>

namespace pf {

Mat SkewNode::skewTransform() const {
  constexpr float kRadians = 3.14159265f / 180;
  Mat skew;
  skew.c = std::tan(skewX_ * kRadians);
  skew.b = std::tan(skewY_ * kRadians);
  const Vec2 a = getAnchorPointInPoints();
  return Mat::translation(a.x, a.y) * skew * Mat::translation(-a.x, -a.y);
}

Vec2 SkewNode::convertToParentSpaceSkewed(const Vec2& local) const {
  return (nodeToParentTransform() * skewTransform()).apply(local);
}

void SkewNode::drawSubtree(Renderer& renderer, const Mat& parentTransform) {
  if (!isVisible()) return;
  // Built here rather than by undoing the parent transform, which has no inverse at scale 0 (the
  // middle of a flip).
  const Mat world = parentTransform * nodeToParentTransform() * skewTransform();
  const std::vector<NodePtr> children = getChildren();  // held: drawing may change the tree
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) children[i]->visit(renderer, world);
  draw(renderer, world);
  for (; i < children.size(); ++i) children[i]->visit(renderer, world);
}

}  // namespace pf
