#pragma once
#include <string>

#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The player's own account and profile: switching account, the avatar upload and its camera choice, the
// detailed profile, and the hints that ask a guest to log in first.
class AccountAlertOpeners {
 public:
  explicit AccountAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  AlertLayerBasePtr showSwitchAccount();
  // The profile's password dialogs: a first password of the player's own, or a change.
  AlertLayerBasePtr showOriginalPassword();
  AlertLayerBasePtr showChangePassword();
  // The head upload fills the screen: the view sits one screen to the right, the controller moves
  // one screen to the left.
  AlertLayerBasePtr showUploadHead(const std::string& filePath, int uploadWay);
  // The given object, when there is one, becomes the dialog's target in place of the controller.
  void showCameraChoiceAlertLayer(const ViewTargetPtr& target);
  void showDetailedInfoAlertLayer(const pf::Table& params);
  NormalAlertLayerPtr showTouristLoginHint(const std::string& name);
  NormalAlertLayerPtr showGuestTiXianHongBaoAlert();
  NormalAlertLayerPtr showGuestLingQuHongBaoAlert();
  NormalAlertLayerPtr showGuestGouMaiFanLiHongBaoAlert();
  NormalAlertLayerPtr showGuestDuiHuanHuaFeiAlert();
  NormalAlertLayerPtr showGuestLingQuJiangPinAlert(const std::string& itemName);

 private:
  NormalAlertLayerPtr openGuestAlert(int id, pf::Table params = pf::Table::object());

  AlertRootLayer& alerts_;
};

}  // namespace mj
