#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/utils/Mediator.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj::launch {

class TipsLabelNode;

// The shared background of the launcher's waiting scenes ("layer_loading_bg"): the logo, the
// animated loading hand, the version line, a tip line and a progress bar that runs towards a target
// at a steady speed.
class SceneBackgroundMediator : public Mediator {
 public:
  static constexpr const char* kAnimationName = "loading_hand";
  static constexpr const char* kAnimationPlist = "res/anims/loading_hand.plist";
  // Below this visible height in design points the logo is shown smaller.
  static constexpr float kSmallLogoHeight = 852;

  explicit SceneBackgroundMediator(const pf::NodePtr& component);
  ~SceneBackgroundMediator() override;

  void showTip(const std::string& text);
  // Runs the bar to the target (clamped to 0 to 100) in that many seconds; a target not above the
  // current progress, or no time, jumps there at once.
  void setProgress(float percent, float seconds);
  void showLoadingBar(bool show);
  void onCleanup() override;

  float getCurProgress() const { return curProgress_; }
  float getMaxProgress() const { return maxProgress_; }
  float getSpeed() const { return speed_; }
  TipsLabelNode* getTipsLabel() const { return tips_.get(); }

 private:
  void showProgress(float percent);
  void step(float dt);
  void playHand();

  float curProgress_ = 0;
  float maxProgress_ = 0;
  float speed_ = 0;
  float fullWidth_ = 0;
  float fillHeight_ = 0;
  std::shared_ptr<TipsLabelNode> tips_;
  pf::Timer stepTimer_;
};

}  // namespace mj::launch
