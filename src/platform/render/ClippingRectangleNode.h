#pragma once
#include <memory>

#include "platform/engine/Node.h"

namespace pf {

class ClippingRectangleNode;
using ClippingRectangleNodePtr = std::shared_ptr<ClippingRectangleNode>;

// Shows its children only inside a rectangle of its own coordinates (turned into the screen's
// axis-aligned box when the node is rotated).
class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNodePtr create();
  static ClippingRectangleNodePtr create(const Rect& clippingRegion);

  void setClippingRegion(const Rect& region) {
    region_ = region;
    markChanged();
  }
  const Rect& getClippingRegion() const { return region_; }
  void setClippingEnabled(bool enabled) {
    enabled_ = enabled;
    markChanged();
  }
  bool isClippingEnabled() const { return enabled_; }


 protected:
  void drawSubtree(Renderer& renderer, const Mat& parentTransform) override;

 private:
  Rect region_;
  bool enabled_ = true;
};

}  // namespace pf
