/*
 * Opens the account dialogs through an AlertRootLayer held by reference, which must therefore
 * outlive this object. Form dialogs go to openView under their view name, with a parameter table
 * and an alert id or none; the hints go to addAlertLayerWithConfig with an id and a table. The
 * guest hints share openGuestAlert, which adds the activity name, read from the online parameters
 * at each call.
 */
#include "ui/views/user/AccountAlertOpeners.h"

#include "platform/engine/Director.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "platform/engine/Node.h"

namespace mj {
namespace {

// An online parameter's text, its built-in default while none is fetched; empty before the
// parameters are bound (a dialog may open that early).
std::string onlineParam(const std::string& key) {
  OnlineParamManager* params = gParamsManager();
  return params ? params->getNormalText(key) : "";
}

std::string authorizeName() { return onlineParam(kConfigAuthorizeName); }

}  // namespace

// The string must equal SwitchAccountLayer::kViewName, the key that layer registers under; the
// password dialogs below follow the same rule but pass no alert id.
AlertLayerBasePtr AccountAlertOpeners::showSwitchAccount() {
  return alerts_.openView("SwitchAccountLayer", {AlertId::kSwitchAccount, pf::Table::object(), nullptr}, false);
}

AlertLayerBasePtr AccountAlertOpeners::showOriginalPassword() {
  return alerts_.openView("OriginalPasswordLayer", {std::nullopt, pf::Table::object(), nullptr}, false);
}

AlertLayerBasePtr AccountAlertOpeners::showChangePassword() {
  return alerts_.openView("ChangePasswordLayer", {std::nullopt, pf::Table::object(), nullptr}, false);
}

AlertLayerBasePtr AccountAlertOpeners::showUploadHead(const std::string& filePath, int uploadWay) {
  AlertLayerBasePtr view =
      alerts_.openView("UploadHeadLayer", {std::nullopt, {{"filePath", filePath}, {"uploadWay", uploadWay}}, nullptr});
  // Leaves before anything moves: without a view, the screen would be pushed aside with nothing in
  // its place.
  if (!view) return nullptr;
  const float width = pf::Director::getInstance().getWinSize().width;
  view->setPositionX(width);
  // The screen moves aside while the editor covers it.
  if (const auto screen = std::dynamic_pointer_cast<pf::Node>(alerts_.getController())) {
    // A shift from where the screen stands, not a fixed place: with a width of 1280, a screen at 0
    // goes to -1280 while the editor sits at 1280.
    screen->setPositionX(screen->getPositionX() - width);
  }
  return view;
}

void AccountAlertOpeners::showCameraChoiceAlertLayer(const ViewTargetPtr& target) {
  const AlertLayerBasePtr view =
      alerts_.openView("CameraChoiceAlertLayer", {AlertId::kCameraChoiceAlertLayer, pf::Table::object(), nullptr}, false);
  if (view && target) view->setTarget(target);
}

void AccountAlertOpeners::showDetailedInfoAlertLayer(const pf::Table& params) {
  alerts_.openView("DetailedInfoAlertLayer", {AlertId::kDetailedInfoAlertLayer, params, nullptr}, false);
}

NormalAlertLayerPtr AccountAlertOpeners::showTouristLoginHint(const std::string& name) {
  return alerts_.addAlertLayerWithConfig(AlertId::kTouristLoginHint,
                                         {{"activityName", authorizeName()}, {"name", name}});
}

NormalAlertLayerPtr AccountAlertOpeners::openGuestAlert(int id, pf::Table params) {
  // params is a copy, so the key is added without touching the caller's table;
  // showGuestLingQuJiangPinAlert, for one, ends up with both itemName and activityName.
  params["activityName"] = authorizeName();
  return alerts_.addAlertLayerWithConfig(id, params);
}

NormalAlertLayerPtr AccountAlertOpeners::showGuestTiXianHongBaoAlert() {
  return openGuestAlert(AlertId::kGuestTiXianHongBao);
}

NormalAlertLayerPtr AccountAlertOpeners::showGuestLingQuHongBaoAlert() {
  return openGuestAlert(AlertId::kGuestLingQuHongBao);
}

NormalAlertLayerPtr AccountAlertOpeners::showGuestGouMaiFanLiHongBaoAlert() {
  return openGuestAlert(AlertId::kGuestGouMaiFanLiHongBao);
}

NormalAlertLayerPtr AccountAlertOpeners::showGuestDuiHuanHuaFeiAlert() {
  return openGuestAlert(AlertId::kGuestDuiHuanHuaFei);
}

NormalAlertLayerPtr AccountAlertOpeners::showGuestLingQuJiangPinAlert(const std::string& itemName) {
  return openGuestAlert(AlertId::kGuestLingQuJiangPin, {{"itemName", itemName}});
}

}  // namespace mj
