#pragma once
#include <functional>
#include <memory>

#include "launch/scenes/LaunchScene.h"

namespace mj::launch {

class SceneBackgroundMediator;

// Waits for the version answer or the hot-update file list, at most 20 s, with the bar running to
// full meanwhile. It decides again on each answer and hot-update event: when nothing needs waiting
// any more it runs the bar to full in 0.2 s and ends 0.2 s later; at 20 s it ends timed out.
class TransitionScene : public LaunchScene {
 public:
  static constexpr const char* kLayout = "ccs/launch/transition/scene_transition";
  static constexpr float kTimeOutSeconds = 20;
  static constexpr float kFinishSeconds = 0.2f;

  static std::shared_ptr<TransitionScene> create(std::function<void(bool isTimeOut)> endCall);
  ~TransitionScene() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  SceneBackgroundMediator* getBackground() const { return background_.get(); }

 private:
  void init();
  void decide();
  void finish();
  void end(bool isTimeOut);

  std::function<void(bool)> endCall_;
  std::unique_ptr<SceneBackgroundMediator> background_;
  bool finishing_ = false;
  bool ended_ = false;
};

}  // namespace mj::launch
