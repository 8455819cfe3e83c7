#pragma once
#include <memory>

namespace mj {

class ControllerBase;

// The application's side that only screens and their controllers see: the current controller,
// set when a controller is built, and the atlas hand-over between the screen left and the one
// entered. The application object answers it beside the application context.
class ControllerContext {
 public:
  virtual ~ControllerContext() = default;

  virtual std::shared_ptr<ControllerBase> getController() const = 0;
  virtual void setController(const std::shared_ptr<ControllerBase>& controller) = 0;
  // Unloads the atlases of the controller left that the controller entered does not use.
  virtual void removeOldSpriteFrames(const std::shared_ptr<ControllerBase>& oldController,
                                     const std::shared_ptr<ControllerBase>& newController) = 0;
};

// The bound application's controller side; null while no application is bound.
ControllerContext* controllers();
// The current controller; null without an application or a screen.
std::shared_ptr<ControllerBase> currentController();

}  // namespace mj
