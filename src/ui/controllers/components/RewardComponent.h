#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "services/utils/BusPayload.h"
#include "platform/engine/Timer.h"

namespace mj {

class AlertLayerBase;

// The reward dialogs of a screen (award, level-up, achievements, titles, arena level) and the
// answers and pushes that bring rewards. Rewards due together open one after another: each opener
// does nothing while a reward dialog in front is open, and the reward dialogs' close hooks open
// what is still due, in the order award, level-up (with the achievement toasts), arena level,
// titles. Only the arena level opens over an open title dialog, since a level change left waiting
// is forgotten. The dialogs report their closing to the controller (their target), which runs
// these hooks unless the screen answers them itself. Attached to every controller.
class RewardComponent : public ControllerComponent {
 public:
  static constexpr float kRewardDelay = 0.5f;

  RewardComponent() : ControllerComponent("RewardComponent") {}

  // The level-up dialog when the level rose, else the achievement toasts and the title check; false
  // only while an award or level-up dialog is open.
  bool showLevelUp();
  // Toasts the new achievements that belong to a title and clears them all; `seconds` is unused.
  void showNewAchievement(float seconds);
  // After the delay, the dialog of the new titles unless a reward dialog is open, or, with no new
  // titles, the arena level dialog; one check at a time.
  void showNewTitle(float seconds);
  bool getIsTitleCheckPending() const { return titleCheck_.isActive(); }
  // The arena level dialog of a level change; on the arena table only when forced.
  bool showArenaLevelChange(bool force = false);

  // The reward dialogs' close hooks: each hides its dialog and opens what is still due.
  void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert);
  void gainAwardAlertDidClickedClose(AlertLayerBase& alert);
  void updateLevelAlertDidClickedClose(AlertLayerBase& alert);
  void titleCompleteAlertDidClickedClose(AlertLayerBase& alert);
  void arenaLevelChangeAlertDidClickedClose(AlertLayerBase& alert);

  void initEventListener() override;
  void handleOnAchievement(const BusPayload& msg);
  void handleLevelUp(const BusPayload& msg);
  void handleResponseArenaLevelInfo(const BusPayload& msg);
  // The answers that carry awards open the award dialog.
  void handleSignAward(const BusPayload& msg);
  void handleGetNewbieGift(const BusPayload& msg);
  void handleQianyiGetAward(const BusPayload& msg);
  void handleBinFenPackagePayed(const BusPayload& msg);
  void handleRedSignAward(const BusPayload& msg);

 private:
  void checkNewTitles();
  static bool hasNewTitles();

  pf::Timer titleCheck_;
};

}  // namespace mj
