#pragma once
#include <memory>

#include "ui/uikit/LayerBase.h"

namespace mj {

namespace launch {
class UpdateTopProgressMediator;
class AppUpdateAlertMediator;
class RegengTopProgressMediator;
class RegengAlertMediator;
}  // namespace launch

// The launcher's update overlay on every screen of the app: a slim bar at the top (in the progress
// root node the controller gives) for a whole-app or hot update in progress, and the update dialogs
// on demand or when an update reaches an end. While a round is played such a dialog is postponed
// (with a toast) to the next chance on any screen. A shade swallows touches behind a dialog; it never
// stays without a visible dialog, so a hot-update dialog that would hide itself at once is not added
// and one that hides itself later goes with the shade.
class AppVersionRootLayer : public LayerBase {
 public:
  static constexpr float kTopBarInset = 16;
  static constexpr int kShadeZ = 100;
  static constexpr int kAlertZ = 101;
  static constexpr std::uint8_t kShadeOpacity = 150;

  explicit AppVersionRootLayer(const pf::NodePtr& progressRootNode = nullptr);
  ~AppVersionRootLayer() override;

  const pf::NodePtr& getProgressRootNode() const { return progressRootNode_; }

  void addUpdateProgress();
  void removeUpdateProgress();
  void showUpdateProgress();
  void hideUpdateProgress();
  void addUpdateAlert();
  void removeUpdateAlert();
  void addRegengProgress();
  void removeRegengProgress();
  void showRegengProgress();
  void hideRegengProgress();
  void addRegengAlert();
  void removeRegengAlert();
  void showBlock();
  void hideBlock();

  launch::UpdateTopProgressMediator* getUpdateProgress() const { return updateProgress_.get(); }
  launch::AppUpdateAlertMediator* getUpdateAlert() const { return updateAlert_.get(); }
  launch::RegengTopProgressMediator* getRegengProgress() const { return regengProgress_.get(); }
  launch::RegengAlertMediator* getRegengAlert() const { return regengAlert_.get(); }
  const pf::NodePtr& getBlock() const { return block_; }

  // Dialogs due while the player was at a table, shown at the next chance on any screen.
  static bool getNeedAutoShowUpdateAlert();
  static void setNeedAutoShowUpdateAlert(bool need);
  static bool getNeedAutoShowRegengAlert();
  static void setNeedAutoShowRegengAlert(bool need);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void autoShow(bool update, int status);
  void showPostponed();
  void checkResult(const pf::Table& result);
  pf::NodePtr placeTopBar(const char* layout);
  pf::NodePtr placeAlert(const std::string& layout);
  void followRegengAlert();

  pf::NodePtr progressRootNode_;
  std::unique_ptr<launch::UpdateTopProgressMediator> updateProgress_;
  std::unique_ptr<launch::AppUpdateAlertMediator> updateAlert_;
  std::unique_ptr<launch::RegengTopProgressMediator> regengProgress_;
  std::unique_ptr<launch::RegengAlertMediator> regengAlert_;
  // A dialog taken away from inside its own button or status handler lives on until the next removal,
  // so that handler returns into a live object.
  std::unique_ptr<launch::AppUpdateAlertMediator> retiredUpdateAlert_;
  std::unique_ptr<launch::RegengAlertMediator> retiredRegengAlert_;
  pf::NodePtr block_;
};

}  // namespace mj
