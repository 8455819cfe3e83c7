#pragma once
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace mj {

// Named access to a node tree loaded from a layout file. The scene graph owns the component; the
// mediator forgets it once the component is cleaned up and must not be used after that.
class Mediator {
 public:
  explicit Mediator(const pf::NodePtr& component);
  virtual ~Mediator() = default;
  Mediator(const Mediator&) = delete;
  Mediator& operator=(const Mediator&) = delete;

  // The descendant of that name (cached on the component), or nullptr with "can not find : ".
  pf::NodePtr findViewByName(const std::string& name) const;
  virtual void onCleanup();
  pf::NodePtr getComponent() const { return component_.lock(); }
  void setVisible(bool visible) const;
  // False once the component is gone.
  bool isVisible() const;

 private:
  std::weak_ptr<pf::Node> component_;
  std::shared_ptr<Mediator*> alive_;  // the component's cleanup hook reaches the mediator through it
};

}  // namespace mj
