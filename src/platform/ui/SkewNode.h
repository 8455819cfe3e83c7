#pragma once
#include <memory>

#include "platform/engine/Node.h"

namespace pf {

class SkewNode;
using SkewNodePtr = std::shared_ptr<SkewNode>;

// Draws its children slanted around its anchor point: skew X leans vertical lines (degrees,
// positive to the right), skew Y leans horizontal ones; the flip effect turns a card with the
// skew and a shrinking scale, which reads as a turn in perspective.
class SkewNode : public Node {
 public:
  static SkewNodePtr create() { return std::make_shared<SkewNode>(); }

  void setSkewX(float degrees) {
    skewX_ = degrees;
    markChanged();
  }
  void setSkewY(float degrees) {
    skewY_ = degrees;
    markChanged();
  }
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }
  // The slant in the node's own coordinates, around its anchor point.
  Mat skewTransform() const;
  // A point of the node's content as drawn, in the parent's coordinates.
  Vec2 convertToParentSpaceSkewed(const Vec2& local) const;


 protected:
  void drawSubtree(Renderer& renderer, const Mat& parentTransform) override;

 private:
  float skewX_ = 0;
  float skewY_ = 0;
};

}  // namespace pf
