#pragma once
#include <memory>
#include <optional>

#include "platform/engine/Node.h"

namespace pf {

class ClippingNode;
using ClippingNodePtr = std::shared_ptr<ClippingNode>;

// Shows its children only where its stencil node draws. With an alpha threshold below 1 only
// stencil pixels whose alpha lies above it count; at 1 (the default) every pixel the stencil covers
// counts. Inverted shows the children everywhere else. Without a stencil the children show as usual.
class ClippingNode : public Node {
 public:
  static ClippingNodePtr create();
  static ClippingNodePtr create(const NodePtr& stencil);

  void setStencil(const NodePtr& stencil);
  const NodePtr& getStencil() const { return stencil_; }
  ~ClippingNode() override;
  void setAlphaThreshold(float threshold) {
    alphaThreshold_ = threshold;
    markChanged();
  }
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted) {
    inverted_ = inverted;
    markChanged();
  }
  bool isInverted() const { return inverted_; }

  // The stencil is no child, but lives through the same moments as the node.
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void cleanup() override;

 protected:
  void drawSubtree(Renderer& renderer, const Mat& parentTransform) override;

 private:
  std::optional<Rect> stencilRectangle(const Renderer& renderer, const Mat& world) const;

  NodePtr stencil_;
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;
};

}  // namespace pf
