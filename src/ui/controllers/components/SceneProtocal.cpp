/*
 * Keeps the path of shown screens in one static list shared by all instances; going back only asks
 * for a scene switch, and didShowScene then trims the list.
 */
#include "ui/controllers/components/SceneProtocal.h"

#include <algorithm>

#include "ui/uikit/AppContext.h"

namespace mj {
namespace {
std::vector<std::string>& history() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

const std::vector<std::string>& SceneProtocal::getSceneHistory() { return history(); }

void SceneProtocal::reset() { history().clear(); }

void SceneProtocal::didShowScene(const std::string& sceneName) {
  auto& names = history();
  if (sceneName == "HomeScene") {
    names = {sceneName};
    return;
  }
  auto found = std::find(names.begin(), names.end(), sceneName);
  if (found != names.end()) {
    // Returning to a known screen drops what came after it: with Home, A, B, C, showing A leaves
    // Home, A.
    names.erase(found + 1, names.end());
  } else {
    names.push_back(sceneName);
  }
}

bool SceneProtocal::isDidShowScene(const std::string& sceneName) const {
  const auto& names = history();
  return std::find(names.begin(), names.end(), sceneName) != names.end();
}

void SceneProtocal::popScene() {
  AppContext* application = app();
  if (!application) return;
  const auto& names = history();
  // Held as a copy, because the switch changes the list it came from. Home, A, B gives A; one
  // entry or none gives the home screen.
  const std::string target = names.size() < 2 ? "HomeScene" : names[names.size() - 2];
  application->enterScene(target, AppContext::Args{pf::Table{{"isPopScene", true}}});
}

void SceneProtocal::clearAllScene() { history().clear(); }

}  // namespace mj
