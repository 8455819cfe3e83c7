#include "platform/render/ClippingNode.h"

#include "platform/render/BoundsRenderer.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Renderer.h"

namespace pf {
namespace {

// Whether a point lands on a corner between pixels, as the drawing back ends round it: a draw at a
// point is widened by a pixel each way, so it covers two pixels a side there and three elsewhere.
bool onPixelCorner(const Renderer& renderer, const Vec2& point) {
  BoundsRenderer probe(renderer.pixelWidth(), renderer.pixelHeight());
  probe.copyViewport(renderer);
  const RenderVertex at[3] = {{point.x, point.y}, {point.x, point.y}, {point.x, point.y}};
  probe.drawTriangles(nullptr, at, 3, BlendMode::Alpha, false);
  const PixelBox box = probe.takeCoverage();
  return box.x1 - box.x0 == 2 && box.y1 - box.y0 == 2;
}

}  // namespace

ClippingNode::~ClippingNode() {
  if (stencil_) stencil_->setChangeOwner(nullptr);
}

ClippingNodePtr ClippingNode::create() { return std::make_shared<ClippingNode>(); }

ClippingNodePtr ClippingNode::create(const NodePtr& stencil) {
  auto node = create();
  node->setStencil(stencil);
  return node;
}

void ClippingNode::setStencil(const NodePtr& stencil) {
  if (stencil_ && isRunning()) {
    stencil_->onExitTransitionDidStart();
    stencil_->onExit();
  }
  if (stencil_) stencil_->setChangeOwner(nullptr);
  stencil_ = stencil;
  if (stencil_) stencil_->setChangeOwner(this);
  markChanged();
  if (stencil_ && isRunning()) {
    stencil_->onEnter();
    stencil_->onEnterTransitionDidFinish();
  }
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
  if (stencil_) stencil_->onExitTransitionDidStart();
  Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

void ClippingNode::drawSubtree(Renderer& renderer, const Mat& parentTransform) {
  if (!isVisible()) return;
  if (!stencil_) {
    Node::drawSubtree(renderer, parentTransform);
    return;
  }
  const Mat world = parentTransform * nodeToParentTransform();
  if (const std::optional<Rect> window = stencilRectangle(renderer, world)) {
    renderer.pushClipRect(window->origin.x, window->origin.y, window->size.width, window->size.height);
    Node::drawSubtree(renderer, parentTransform);
    renderer.popClipRect();
    return;
  }
  renderer.beginLayer(StencilMode::Off);
  Node::drawSubtree(renderer, parentTransform);
  renderer.endLayer();
  renderer.beginLayer(alphaThreshold_ < 1.0f ? StencilMode::Alpha : StencilMode::Geometry);
  stencil_->visit(renderer, world);
  renderer.endLayer();
  renderer.composeMasked(alphaThreshold_, inverted_);
}

// A stencil that is one unturned filled rectangle with its edges between whole pixels lets
// through exactly the pixels of that rectangle, whatever its colour: the children then draw
// straight onto the output, clipped to it, without the two layers and their composing.
std::optional<Rect> ClippingNode::stencilRectangle(const Renderer& renderer, const Mat& world) const {
  if (inverted_ || alphaThreshold_ < 1.0f) return std::nullopt;
  const auto* layer = dynamic_cast<const LayerColor*>(stencil_.get());
  if (!layer || !layer->isVisible() || layer->getChildrenCount() > 0) return std::nullopt;
  const Mat m = world * layer->nodeToParentTransform();
  if (m.b != 0 || m.c != 0) return std::nullopt;
  const Rect window = m.applyToRect(Rect(0, 0, layer->getContentSize().width, layer->getContentSize().height));
  if (window.size.width <= 0 || window.size.height <= 0) return std::nullopt;
  if (!onPixelCorner(renderer, window.origin) ||
      !onPixelCorner(renderer, Vec2(window.getMaxX(), window.getMaxY())))
    return std::nullopt;
  return window;
}

}  // namespace pf
