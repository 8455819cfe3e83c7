#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

class ControllerBase;

// What the UI asks of the application object: scene switches, the current controller, the day
// check and leaving the program. The application binds itself when it is created; app() answers
// null while none is bound.
class AppContext {
 public:
  using Args = std::vector<pf::Table>;

  virtual ~AppContext() = default;

  // False when refused (a switch is still running).
  virtual bool enterScene(const std::string& name, const std::optional<Args>& params = std::nullopt,
                          const std::optional<std::string>& transition = std::nullopt,
                          std::optional<double> time = std::nullopt,
                          const pf::Table& more = pf::Table()) = 0;
  virtual std::shared_ptr<ControllerBase> getController() const = 0;
  virtual void setController(const std::shared_ptr<ControllerBase>& controller) = 0;
  // Unloads the atlases of the controller left that the controller entered does not use.
  virtual void removeOldSpriteFrames(const std::shared_ptr<ControllerBase>& oldController,
                                     const std::shared_ptr<ControllerBase>& newController) = 0;
  virtual void checkIsSameDay() = 0;
  virtual void exit() = 0;
  // The system's go-to-background and return-to-foreground handling; none without an application.
  virtual void onEnterBackground() {}
  virtual void onEnterForeground() {}

  // Null unbinds.
  static void bind(AppContext* context);
};

// The bound application context; null before the application exists and after it is reset.
AppContext* app();

}  // namespace mj
