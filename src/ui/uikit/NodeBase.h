#pragma once
#include <memory>
#include <utility>

#include "ui/uikit/ViewTarget.h"
#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

// The base of the program's views: an empty node with a target and the lifecycle hooks.
//
// Hooks, in the order the engine calls them: onEnter (the engine's own), onEnterTransitionFinish,
// onExitTransitionStart (the base stops every action running on the node itself, so no delayed
// call of a view fires after its scene started to leave), onExit (the engine's own), onCleanup.
// Overrides call the base's version.
class NodeBase : public pf::Node, public virtual ViewTarget {
 public:
  // Constructs the class it is called for with the same arguments.
  template <class Self = NodeBase, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    return std::make_shared<Self>(std::forward<Args>(args)...);
  }

  // The parameters (sizes, data, the target) are for subclasses; the base ignores them.
  explicit NodeBase(const pf::Table& params = {});

  ViewTargetPtr getTarget() const { return target_.get(); }
  // Returns the view, so creation, target and placement chain in one expression.
  std::shared_ptr<NodeBase> setTarget(const ViewTargetPtr& target);

  virtual void onEnterTransitionFinish() {}
  virtual void onExitTransitionStart() { stopAllActions(); }
  virtual void onCleanup() {}

  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void cleanup() override;

 protected:
  TargetRef target_;
};

}  // namespace mj
