#pragma once
#include <functional>
#include <memory>

#include "launch/scenes/LaunchScene.h"

namespace mj::launch {

// The maker's logo: the splash fades in over 0.5 s and the jingle plays once; when the scene has
// entered, startCall runs, and 2.5 s later endCall.
class LogoScene : public LaunchScene {
 public:
  static constexpr const char* kLayout = "ccs/launch/logo/scene_logo";
  static constexpr const char* kJingle = "back_music/queyue.";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kShowSeconds = 2.5f;

  static std::shared_ptr<LogoScene> create(std::function<void()> startCall, std::function<void()> endCall);
  void onEnterTransitionDidFinish() override;

 private:
  void init();
  void playJingle();
  void finish();

  std::function<void()> startCall_;
  std::function<void()> endCall_;
  bool ended_ = false;
};

}  // namespace mj::launch
