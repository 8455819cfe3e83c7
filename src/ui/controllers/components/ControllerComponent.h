#pragma once
#include <string>

#include "services/utils/BusPayload.h"
#include "services/utils/MsgManager.h"

namespace mj {

class ControllerBase;

// The base of the controller's components: a named part of a controller's behaviour. A component
// offers operations by being of the class that declares them; the controller runs the first
// attached component of that class unless its own class answers the operation itself. The component
// runs with the controller as its target.
//
// A component that listens to the bus registers its handlers in initEventListener, which the
// controller calls while its screen is fully shown, after registering its own; they are removed
// when the screen starts to leave, and at the latest when the component goes.
class ControllerComponent {
 public:
  explicit ControllerComponent(std::string name) : name_(std::move(name)) {}
  virtual ~ControllerComponent();
  ControllerComponent(const ControllerComponent&) = delete;
  ControllerComponent& operator=(const ControllerComponent&) = delete;

  const std::string& getName() const { return name_; }
  // Set once, when the controller attaches the component; the controller owns the component.
  void setController(ControllerBase& controller) { controller_ = &controller; }
  ControllerBase& getController() const { return *controller_; }

  // Registers the component's bus handlers, with the component as their owner; none here.
  virtual void initEventListener() {}
  // Removes every bus handler the component registered.
  void removeEventListener();

 protected:
  // Registers a member of the component as its handler of the named event.
  template <class Self>
  void regHandler(const char* name, void (Self::*handler)(const BusPayload&)) {
    Self* self = static_cast<Self*>(this);
    regMsg(this, [self, handler](const std::string&, const BusPayload& msg) { (self->*handler)(msg); }, name);
  }

 private:
  std::string name_;
  ControllerBase* controller_ = nullptr;
};

}  // namespace mj
