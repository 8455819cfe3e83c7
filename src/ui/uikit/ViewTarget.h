#pragma once
#include <memory>

namespace mj {

// Whatever receives a view's callbacks: a controller, a dialog, a parent view. A target offers a
// callback by implementing that callback's small interface (each derives virtually from ViewTarget);
// a view asks for the interface and calls it only when the target has it.
class ViewTarget {
 public:
  virtual ~ViewTarget() = default;
};
using ViewTargetPtr = std::shared_ptr<ViewTarget>;

// A view's hold on its target: weak, so a target that has gone counts as none and nothing dangles.
class TargetRef {
 public:
  TargetRef() = default;
  TargetRef(const ViewTargetPtr& target) : target_(target) {}  // NOLINT: a target converts

  ViewTargetPtr get() const { return target_.lock(); }
  bool empty() const { return target_.expired(); }

  // The target as the callback interface, kept alive for the call; nullptr when the target is
  // unset, gone, or lacks the interface.
  template <class Callback>
  std::shared_ptr<Callback> as() const {
    ViewTargetPtr target = target_.lock();
    auto* callback = dynamic_cast<Callback*>(target.get());
    return callback ? std::shared_ptr<Callback>(target, callback) : nullptr;
  }

 private:
  std::weak_ptr<ViewTarget> target_;
};

}  // namespace mj
