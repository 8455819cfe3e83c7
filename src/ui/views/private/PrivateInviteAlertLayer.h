#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/views/private/PrivateAnswerAlertLayer.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

class PrivateInviteAlertLayer;
using PrivateInviteAlertLayerPtr = std::shared_ptr<PrivateInviteAlertLayer>;

// A card friend's invitation into his private room (`fromuid` the host, `fromname`, `position` the
// seat offered). The refuse button counts the seconds left down from 10, once a second, and presses
// itself at 0; the count-down stops when the dialog is answered (`unHanle`) or leaves the screen,
// and waits while a guide covers the dialogs. The opener keeps it above the dialogs opened after it,
// so that the player sees what counts down.
class PrivateInviteAlertLayer : public PrivateAnswerAlertLayer {
 public:
  static constexpr int kWaitSeconds = 10;
  static constexpr const char* kTitle = "牌友房邀请";
  static constexpr const char* kMessage = "玩家%s邀请您进行PK场游戏";
  static constexpr const char* kRefuseTitle = "拒绝(%s)";
  static constexpr const char* kAcceptTitle = "接  受";

  static PrivateInviteAlertLayerPtr create(const pf::Table& invitation);
  explicit PrivateInviteAlertLayer(const pf::Table& invitation);

  std::int64_t getHostId() const { return hostId_; }
  void setHostId(std::int64_t hostId) { hostId_ = hostId; }
  int getEnterPosition() const { return enterPosition_; }
  void setEnterPosition(int position) { enterPosition_ = position; }
  int getSecondsLeft() const { return secondsLeft_; }
  bool isCounting() const { return timer_.isActive(); }

  // The count-down starts again at 10 s, its first second from now.
  void resetTime();
  // Stops the count-down.
  void unHanle();

  void alertDidClickedLeft(VKButton& button) override;
  void alertDidClickedRight(VKButton& button) override;
  void onExit() override;

 private:
  void startCountDown();
  void tick();
  void showSecondsLeft();

  std::int64_t hostId_ = 0;
  int enterPosition_ = 0;
  int secondsLeft_ = kWaitSeconds;
  pf::Timer timer_;
};

}  // namespace mj
