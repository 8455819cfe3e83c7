#pragma once
#include <functional>
#include <memory>

#include "launch/scenes/LaunchScene.h"

namespace mj::launch {

class SceneBackgroundMediator;
class RegengAlertMediator;

// The hot-update scene before the game: the background follows the hot update's status (its tip)
// and progress (the bar runs there in 0.5 s); the scene ends 0.5 s after the installation, when the
// player leaves it through the hot-update dialog above it.
class RegengScene : public LaunchScene {
 public:
  static constexpr const char* kLayout = "ccs/launch/regeng/scene_regeng";
  static constexpr float kProgressSeconds = 0.5f;
  static constexpr float kEndSeconds = 0.5f;

  static std::shared_ptr<RegengScene> create(std::function<void()> endCall);
  ~RegengScene() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  SceneBackgroundMediator* getBackground() const { return background_.get(); }
  RegengAlertMediator* getAlert() const { return alert_.get(); }

 private:
  void init();
  void showStatus(int status);
  void end();

  std::function<void()> endCall_;
  std::unique_ptr<SceneBackgroundMediator> background_;
  std::unique_ptr<RegengAlertMediator> alert_;
  bool ended_ = false;
  bool ending_ = false;
};

}  // namespace mj::launch
