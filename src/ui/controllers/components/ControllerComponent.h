#pragma once
#include <string>

namespace mj {

class ControllerBase;

// The base of the controller's components: a named part of a controller's behaviour. A component
// offers operations by being of the class that declares them; the controller runs the first
// attached component of that class unless its own class answers the operation itself. The component
// runs with the controller as its target.
class ControllerComponent {
 public:
  explicit ControllerComponent(std::string name) : name_(std::move(name)) {}
  virtual ~ControllerComponent() = default;
  ControllerComponent(const ControllerComponent&) = delete;
  ControllerComponent& operator=(const ControllerComponent&) = delete;

  const std::string& getName() const { return name_; }
  // Set once, when the controller attaches the component; the controller owns the component.
  void setController(ControllerBase& controller) { controller_ = &controller; }
  ControllerBase& getController() const { return *controller_; }

 private:
  std::string name_;
  ControllerBase* controller_ = nullptr;
};

}  // namespace mj
