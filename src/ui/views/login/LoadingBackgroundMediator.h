#pragma once
#include "ui/views/Mediator.h"
#include "ui/views/login/TipsLabelNode.h"

namespace mj {

// The loading background of the login and authorization screens over the layout node
// "layer_loading_bg": the logo, the animated hand, the version line, the rotating tip and the
// progress bar. The bar stays hidden until a first value is shown; it moves towards its target at
// the speed that reaches it in the time given, and a lower target jumps back at once.
class LoadingBackgroundMediator : public views::Mediator {
 public:
  static constexpr const char* kVersionFormat = "版本号:%s 资源号:%s";
  static constexpr const char* kHandAnimation = "loading_hand";
  static constexpr const char* kHandAtlas = "res/anims/loading_hand.plist";
  static constexpr int kHandFrames = 10;
  static constexpr float kHandFrameTime = 0.15f;
  static constexpr float kSmallScreenHeight = 852;
  static constexpr float kSmallScreenLogoScale = 0.7f;

  explicit LoadingBackgroundMediator(const pf::NodePtr& component);

  // Moves the bar to the percentage (clamped to 0..100) within the seconds; at once when it is not
  // above the value shown or the time is not above 0.
  void setProgress(float percent, float seconds);
  // Shows the percentage at once.
  void updateProgress(float percent);
  // One frame of the bar's movement.
  void step(float dt);

  float getCurrentProgress() const { return currentProgress_; }
  void setCurrentProgress(float value) { currentProgress_ = value; }
  float getMaxProgress() const { return maxProgress_; }
  void setMaxProgress(float value) { maxProgress_ = value; }
  float getProgressSpeed() const { return progressSpeed_; }
  void setProgressSpeed(float value) { progressSpeed_ = value; }

  const pf::NodePtr& getProgressPanel() const { return progressPanel_; }
  const pf::NodePtr& getProgressImage() const { return progressImage_; }
  const pf::NodePtr& getPointNode() const { return pointNode_; }
  const pf::NodePtr& getPointText() const { return pointText_; }
  const pf::NodePtr& getVersionText() const { return versionText_; }
  const pf::NodePtr& getLogo() const { return logo_; }
  const pf::NodePtr& getHand() const { return hand_; }
  const std::shared_ptr<TipsLabelNode>& getTipsNode() const { return tips_; }

 private:
  void startHandAnimation();

  float currentProgress_ = 0;
  float maxProgress_ = 0;
  float progressSpeed_ = 0;
  float fullWidth_ = 0;
  float fullHeight_ = 0;
  pf::NodePtr logo_;
  pf::NodePtr hand_;
  pf::NodePtr versionText_;
  pf::NodePtr progressPanel_;
  pf::NodePtr progressImage_;
  pf::NodePtr pointNode_;
  pf::NodePtr pointText_;
  std::shared_ptr<TipsLabelNode> tips_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the node timers' hold on this mediator
};

}  // namespace mj
