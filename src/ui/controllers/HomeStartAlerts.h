#pragma once
#include <optional>

namespace mj {

class HomeController;

// The home screen's start-up dialog chain: the arrival dialogs in their fixed order, one at a time.
// Each step answers true (it opened its dialog: the chain stops), false (it waits for data or
// something it owns is on the screen: the chain stops) or no value (nothing to do: the next step
// runs). Each step keeps what it did in its feature's manager, so a rerun opens the next due dialog.
class HomeStartAlerts {
 public:
  explicit HomeStartAlerts(HomeController& home) : home_(home) {}

  std::optional<bool> showStartAlert();
  std::optional<bool> autoShowQianyi();
  std::optional<bool> autoShowRedSign();
  std::optional<bool> autoShowGuide();
  std::optional<bool> autoShowHuiGui();
  std::optional<bool> autoShowNotice();
  std::optional<bool> autoShowNewbieSign();
  std::optional<bool> autoShowActivity();
  std::optional<bool> autoShowStorageGuide();
  std::optional<bool> autoShowRelief();
  std::optional<bool> autoShowEquipRemainDay();
  std::optional<bool> autoShowAd();
  std::optional<bool> autoShowRechargePackage();
  std::optional<bool> autoShowFiveDaysPackage();
  std::optional<bool> autoShowCustomizedSign();
  // True when the storage-box guide of a pending package started.
  bool showStorageGuide();
  // The pending activity tab reopens the centre; true when it did.
  bool reopenActivityTab();
  // The privilege toast shows once for the whole run, whichever home screen is up.
  static bool getDidShowCustomizedToast() { return didShowCustomizedToast_; }
  static void resetDidShowCustomizedToast() { didShowCustomizedToast_ = false; }

 private:
  inline static bool didShowCustomizedToast_ = false;

  HomeController& home_;
};

}  // namespace mj
