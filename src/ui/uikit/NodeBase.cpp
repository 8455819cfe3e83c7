/*
 * Runs the engine's own step first in each lifecycle call and then the view's hook; setTarget uses
 * shared_from_this, so the node must already be held by a shared pointer.
 */
#include "ui/uikit/NodeBase.h"

namespace mj {

NodeBase::NodeBase(const pf::Table& params) { (void)params; }

std::shared_ptr<NodeBase> NodeBase::setTarget(const ViewTargetPtr& target) {
  target_ = TargetRef(target);
  return std::static_pointer_cast<NodeBase>(shared_from_this());
}

void NodeBase::onEnterTransitionDidFinish() {
  pf::Node::onEnterTransitionDidFinish();
  onEnterTransitionFinish();
}

void NodeBase::onExitTransitionDidStart() {
  pf::Node::onExitTransitionDidStart();
  onExitTransitionStart();
}

void NodeBase::cleanup() {
  pf::Node::cleanup();
  onCleanup();
}

}  // namespace mj
