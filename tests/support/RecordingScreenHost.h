#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/ScreenHost.h"

namespace testsupport {

// The toasts and the scene switches the lower layers ask of the screens, in order.
struct RecordingScreenHost : mj::ScreenHost {
  using Toast = std::pair<std::string, std::optional<double>>;
  std::vector<Toast> toasts;
  std::vector<std::pair<std::string, pf::Table>> scenes;

  void addToast(const std::string& text, std::optional<double> seconds) override { toasts.emplace_back(text, seconds); }
  void enterScene(const std::string& name, const pf::Table& params) override { scenes.emplace_back(name, params); }
};

}  // namespace testsupport
