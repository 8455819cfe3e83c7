#pragma once
#include <optional>
#include <string>

#include "services/ScreenHost.h"

namespace mj {

// The screens the feature models and the robots reach, answered by the application object: toasts
// go to its current controller's toast layer, and scene switches to the application.
class GameAppScreenHost : public ScreenHost {
 public:
  void addToast(const std::string& text, std::optional<double> seconds) override;
  void enterScene(const std::string& name, const pf::Table& params) override;
};

}  // namespace mj
