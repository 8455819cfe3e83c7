/*
 * Tracks the path of visited scenes in one static list shared by all shell controllers and uses it
 * to go back. didShowScene() maintains the list, and popScene() only reads it.
 */
#include "app/scenes/ShellController.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/utils/Log.h"

namespace mj {

std::shared_ptr<ShellController> ShellController::create() {
  auto controller = std::make_shared<ShellController>();
  if (GameApp* application = app()) application->setController(controller);
  return controller;
}

std::vector<std::string>& ShellController::getSceneHistory() {
  static std::vector<std::string> history;
  return history;
}

void ShellController::didShowScene(const std::string& sceneName) {
  auto& history = getSceneHistory();
  // Home is the root of the path, so reaching it forgets everything before.
  if (sceneName == "HomeScene") {
    history = {sceneName};
    return;
  }
  auto found = std::find(history.begin(), history.end(), sceneName);
  if (found != history.end()) {
    // Returning to a known scene drops what came after it: with Home, Room, Store, showing Room
    // leaves Home, Room. A name therefore never appears twice.
    history.erase(found + 1, history.end());
  } else {
    history.push_back(sceneName);
  }
}

void ShellController::popScene() {
  GameApp* application = app();
  if (!application) return;
  const auto& history = getSceneHistory();
  // The last entry is the current scene, so the target is the one before it; the size test also
  // keeps the unsigned subtraction from wrapping.
  const std::string target = history.size() < 2 ? "HomeScene" : history[history.size() - 2];
  application->enterScene(target, GameApp::Args{pf::Table{{"isPopScene", true}}});
}

// No toast layer yet: the toast text goes to the log.
void ShellController::addToast(const std::string& text, double seconds) {
  print_app("toast (%.1f s): %s", seconds, text);
}

}  // namespace mj
