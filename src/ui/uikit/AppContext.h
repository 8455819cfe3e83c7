#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "ui/uikit/ScreenContext.h"

namespace mj {

// What the UI asks of the application object: scene switches, the running screen's services, the
// day check and leaving the program. The application binds itself when it is created; app() answers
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
  // The running screen; null before the first screen and while none runs.
  virtual ScreenContextPtr getScreen() const = 0;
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
