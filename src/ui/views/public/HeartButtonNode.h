#pragma once
#include <functional>
#include <optional>

#include "ui/uikit/RichLabel.h"
#include "ui/views/public/DiamondButtonNode.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

// The heart balance with the countdown to the next free heart, shown under the button while it
// runs. Started with T seconds it shows T - 1 at once, counts down each second and calls the
// callback T seconds after the start.
class HeartButtonNode : public DiamondButtonNode {
 public:
  static constexpr const char* kCountdownColor = "6cfd76";
  static constexpr float kCountdownTop = -kHeight / 2;  // the countdown's top, at the bar's lower edge

  HeartButtonNode();
  void playGrowAnim() override;

  long long getRemainTime() const { return remainTime_; }
  void setRemainTime(long long seconds) { remainTime_ = seconds; }
  void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  // Runs the countdown; nothing while it runs already (a new remaining time counts from the next tick).
  void start();
  void stop();
  bool isRunning() const { return tick_.isActive(); }
  const RichLabelPtr& getCountdownLabel() const { return countdownLabel_; }

  // "%02d:%02d:%02d" of the seconds, in the countdown colour.
  static std::string countdownText(long long seconds);

  void onExit() override;

 protected:
  // The countdown stays centred under the button as its width follows the count.
  void updatePosition() override;

 private:
  void tick();

  long long remainTime_ = 0;
  std::function<void()> callback_;
  RichLabelPtr countdownLabel_;
  pf::Timer tick_;
};

}  // namespace mj
