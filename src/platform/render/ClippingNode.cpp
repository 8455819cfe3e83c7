#include "platform/render/ClippingNode.h"

#include "platform/render/Renderer.h"

namespace pf {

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
  renderer.beginLayer(StencilMode::Off);
  Node::drawSubtree(renderer, parentTransform);
  renderer.endLayer();
  renderer.beginLayer(alphaThreshold_ < 1.0f ? StencilMode::Alpha : StencilMode::Geometry);
  stencil_->visit(renderer, parentTransform * nodeToParentTransform());
  renderer.endLayer();
  renderer.composeMasked(alphaThreshold_, inverted_);
}

}  // namespace pf
