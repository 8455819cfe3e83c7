#pragma once
#include <functional>
#include <memory>

#include "launch/scenes/LaunchScene.h"

namespace mj::launch {

class SceneBackgroundMediator;
class UpdateAlertMediator;

// The whole-app update scene before the game: the update alert over the background, in the layout
// its award and banner call for. Cancelling or hiding the alert ends the scene; its exit ends the
// program. Building it marks the update as shown for this run.
class UpdateScene : public LaunchScene {
 public:
  static constexpr const char* kLayout = "ccs/launch/update/scene_update";

  static std::shared_ptr<UpdateScene> create(std::function<void()> endCall);
  ~UpdateScene() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  UpdateAlertMediator* getAlert() const { return alert_.get(); }

 private:
  void init();
  void end();

  std::function<void()> endCall_;
  std::unique_ptr<SceneBackgroundMediator> background_;
  std::unique_ptr<UpdateAlertMediator> alert_;
  bool ended_ = false;
};

}  // namespace mj::launch
