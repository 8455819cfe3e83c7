#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/utils/Mediator.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj::launch {

class RegengProgressMediator;

// The hot-update dialog: two buttons titled by the force rule and the status (an empty title hides
// its button; one button stands at the midpoint of the two), the status's text, a 10 s countdown
// that keeps the green button grey while downloading, the no-Wi-Fi warning (checked every frame)
// and the progress bar. A small update's dialog stays hidden; when such an update that is not forced
// fails or pauses, the dialog leaves at once.
class RegengAlertMediator : public Mediator {
 public:
  static constexpr const char* kLayout = "ccs/launch/regeng/node_regeng_alert";
  static constexpr int kCountdownSeconds = 10;

  explicit RegengAlertMediator(const pf::NodePtr& component);
  ~RegengAlertMediator() override;
  void setStatus(int status);
  void onCleanup() override;
  // Acts on the button's current title; the statistics hear of every click.
  void onButton(const std::string& name);

  std::optional<int> getShownStatus() const { return shown_; }
  // A small update's dialog stays hidden, but for a forced update that failed or paused.
  static bool hidesItself(bool small, bool forced, int status);
  bool isCountingDown() const { return countdown_.isActive(); }

 private:
  void showButtons(const std::string& green, const std::string& yellow);
  void startCountdown();
  void stopCountdown();
  void tickCountdown();
  void refreshNoWifiWarning();
  bool isWifi() const;

  std::optional<int> shown_;
  bool small_ = false;
  double totalMb_ = 0;
  float infoY_ = 0, centredInfoY_ = 0;
  float greenX_ = 0, yellowX_ = 0;
  int secondsLeft_ = 0;
  pf::Timer countdown_, frame_;
  std::unique_ptr<RegengProgressMediator> progress_;
};

}  // namespace mj::launch
