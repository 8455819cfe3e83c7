/*
 * Answers launch messages with a top bar and a dialog for each of two kinds of update, whole-app
 * and hot. The constructor puts up at most one bar; the message handlers live from the end of the
 * enter transition to the start of the exit one. Opening a dialog hides its bar and raises the
 * shade, and removing it brings both back to where they were, making a bar if there was none. The
 * two "show later" flags are static and shared by all instances, so a dialog put off on one screen
 * can be opened by the layer of another.
 */
#include "ui/views/AppVersionRootLayer.h"

#include "launch/LaunchToApp.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUtils.h"
#include "launch/views/regeng/RegengAlertMediator.h"
#include "launch/views/regeng/RegengStatusEvents.h"
#include "launch/views/regeng/RegengTopProgressMediator.h"
#include "launch/views/update/AppUpdateAlertMediator.h"
#include "launch/views/update/UpdateTopProgressMediator.h"
#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"

namespace mj {
namespace {

// One flag for the whole process, handed out by reference so that the getter and the setter below
// work on the same variable. It starts false and outlives every layer.
bool& needAutoShowUpdate() {
  static bool need = false;
  return need;
}

bool& needAutoShowRegeng() {
  static bool need = false;
  return need;
}

void takeAway(const pf::NodePtr& node) {
  if (node) node->removeFromParent();
}

// A payload that is not an object, or has no status, counts as status 0.
int statusOf(const BusPayload& payload) { return payload.data.is_object() ? payload.data.value("status", 0) : 0; }

}  // namespace

bool AppVersionRootLayer::getNeedAutoShowUpdateAlert() { return needAutoShowUpdate(); }
void AppVersionRootLayer::setNeedAutoShowUpdateAlert(bool need) { needAutoShowUpdate() = need; }
bool AppVersionRootLayer::getNeedAutoShowRegengAlert() { return needAutoShowRegeng(); }
void AppVersionRootLayer::setNeedAutoShowRegengAlert(bool need) { needAutoShowRegeng() = need; }

// The whole-app update is asked first: when both kinds want a bar, only its bar is made.
AppVersionRootLayer::AppVersionRootLayer(const pf::NodePtr& progressRootNode) : progressRootNode_(progressRootNode) {
  if (launch::gLaunchMgr().getUpdateManager().isNeedShowUpdateAtApp()) {
    addUpdateProgress();
  } else if (launch::gLaunchMgr().getRegengManager().isNeedShowRegengAtApp()) {
    addRegengProgress();
  }
}

// The handlers capture a bare this, so they must be gone before the layer is, also when it is
// destroyed without an exit transition. The address of regengAlert_ serves as a second listener
// key, separate from this.
AppVersionRootLayer::~AppVersionRootLayer() {
  launch::unregAllLaunchMsg(this);
  launch::unregAllLaunchMsg(&regengAlert_);
}

void AppVersionRootLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  using launch::regLaunchMsg;
  // Registers under this, which is what lets one unregAllLaunchMsg(this) drop the whole set, and
  // leaves out the message name that these handlers don't need.
  auto on = [this](const char* name, std::function<void(const BusPayload&)> act) {
    regLaunchMsg(this, [act = std::move(act)](const std::string&, const BusPayload& p) { act(p); }, name);
  };
  on("e_update_alert_cancel", [this](const BusPayload&) { removeUpdateAlert(); });
  on("e_update_alert_hide", [this](const BusPayload&) { removeUpdateAlert(); });
  on("e_update_alert_exit", [](const BusPayload&) { launch::LaunchUtils::exit(); });
  on("e_update_top_bar_clicked", [this](const BusPayload&) { addUpdateAlert(); });
  on("e_update_auto_show_alert", [this](const BusPayload& p) { autoShow(true, statusOf(p)); });
  on("e_regeng_alert_cancel", [this](const BusPayload&) { removeRegengAlert(); });
  on("e_regeng_alert_exit", [](const BusPayload&) { launch::LaunchUtils::exit(); });
  on("e_regeng_top_bar_clicked", [this](const BusPayload&) { addRegengAlert(); });
  on("e_regeng_auto_show_alert", [this](const BusPayload& p) { autoShow(false, statusOf(p)); });
  on("e_response_check_update", [this](const BusPayload& p) { checkResult(p.data); });
  on("e_app_auto_show_alert", [this](const BusPayload&) { showPostponed(); });
}

void AppVersionRootLayer::onExitTransitionStart() {
  launch::unregAllLaunchMsg(this);
  launch::unregAllLaunchMsg(&regengAlert_);
  LayerBase::onExitTransitionStart();
}

// Puts the bar's position at the middle of the top edge, kTopBarInset down: on a 1280 × 720 screen
// that is (640, 704). A layout that can't be loaded gives null and the caller makes no mediator.
// Without a progress root node the bar is still returned, but has no parent.
pf::NodePtr AppVersionRootLayer::placeTopBar(const char* layout) {
  pf::NodePtr node = launch::LaunchUtils::getCcsViewByName(layout);
  if (!node) return nullptr;
  const pf::Size size = pf::Director::getInstance().getVisibleSize();
  node->setPosition(pf::Vec2(size.width / 2, size.height - kTopBarInset));
  if (progressRootNode_) progressRootNode_->addChild(node, 0);
  return node;
}

pf::NodePtr AppVersionRootLayer::placeAlert(const std::string& layout) {
  pf::NodePtr node = launch::LaunchUtils::getCcsViewByName(layout);
  if (!node) return nullptr;
  const pf::Size size = pf::Director::getInstance().getVisibleSize();
  node->setPosition(pf::Vec2(size.width / 2, size.height / 2));
  addChild(node, kAlertZ);
  return node;
}

// Both kinds of bar take the same spot in the same parent, so the hot-update bar goes first. This
// method and showUpdateProgress call each other, but only in opposite states of updateProgress_,
// so the calls end.
void AppVersionRootLayer::addUpdateProgress() {
  removeRegengProgress();
  if (updateProgress_) return showUpdateProgress();
  if (pf::NodePtr node = placeTopBar(launch::UpdateTopProgressMediator::kLayout)) {
    updateProgress_ = std::make_unique<launch::UpdateTopProgressMediator>(node);
  }
}

// The node is detached before the mediator is destroyed, because it is reached through the
// mediator.
void AppVersionRootLayer::removeUpdateProgress() {
  if (!updateProgress_) return;
  takeAway(updateProgress_->getComponent());
  updateProgress_.reset();
}

void AppVersionRootLayer::showUpdateProgress() {
  if (!updateProgress_) return addUpdateProgress();
  updateProgress_->setVisible(true);
}

void AppVersionRootLayer::hideUpdateProgress() {
  if (updateProgress_) updateProgress_->setVisible(false);
}

// Does nothing more than remove the hot-update bar when the dialog is already open. The layout
// depends on whether the new version comes with an award and with a banner.
void AppVersionRootLayer::addUpdateAlert() {
  removeRegengProgress();
  if (updateAlert_) return;
  setNeedAutoShowUpdateAlert(false);
  launch::UpdateManager& update = launch::gLaunchMgr().getUpdateManager();
  const std::string layout = launch::UpdateAlertMediator::layoutFor(update.getNewAppAward().has_value(),
                                                                    update.getNewAppBanner().has_value());
  pf::NodePtr node = placeAlert(layout);
  if (!node) return;
  // Reached only with a loaded dialog, so a failed layout leaves the bar visible and raises no
  // shade.
  hideUpdateProgress();
  updateAlert_ = std::make_unique<launch::AppUpdateAlertMediator>(node);
  showBlock();
}

void AppVersionRootLayer::removeUpdateAlert() {
  if (!updateAlert_) return;
  takeAway(updateAlert_->getComponent());
  // The move empties updateAlert_, so a new dialog can be opened from here on, and destroys the
  // dialog retired before this one.
  retiredUpdateAlert_ = std::move(updateAlert_);
  // Makes the bar when none exists: a dialog opened by a manual check on a screen without a bar
  // leaves one behind after cancel.
  showUpdateProgress();
  hideBlock();
}

void AppVersionRootLayer::addRegengProgress() {
  if (regengProgress_) return showRegengProgress();
  if (pf::NodePtr node = placeTopBar(launch::RegengTopProgressMediator::kLayout)) {
    regengProgress_ = std::make_unique<launch::RegengTopProgressMediator>(node);
  }
}

void AppVersionRootLayer::removeRegengProgress() {
  if (!regengProgress_) return;
  takeAway(regengProgress_->getComponent());
  regengProgress_.reset();
}

void AppVersionRootLayer::showRegengProgress() {
  if (!regengProgress_) return addRegengProgress();
  regengProgress_->setVisible(true);
}

void AppVersionRootLayer::hideRegengProgress() {
  if (regengProgress_) regengProgress_->setVisible(false);
}

// A dialog that would hide itself at once is not added: the bar stays and no shade goes up.
void AppVersionRootLayer::addRegengAlert() {
  if (regengAlert_) return;
  launch::RegengLaunchManager& regeng = launch::gLaunchMgr().getRegengManager();
  // Asked before the postponed flag is cleared, so a dialog that is turned down here stays due.
  if (launch::RegengAlertMediator::hidesItself(regeng.isSmallResDownload(), regeng.getNewResForce(),
                                               regeng.getStatus())) {
    return;
  }
  setNeedAutoShowRegengAlert(false);
  pf::NodePtr node = placeAlert(launch::RegengAlertMediator::kLayout);
  if (!node) return;
  hideRegengProgress();
  regengAlert_ = std::make_unique<launch::RegengAlertMediator>(node);
  // The overlay's own shade stands behind the dialog; the layout's, meant for the launcher's scene,
  // would darken the screen twice.
  if (pf::NodePtr shade = regengAlert_->findViewByName("Panel_shade")) shade->setVisible(false);
  showBlock();
  followRegengAlert();
}

// Heard after the dialog's own listeners: a dialog that hid itself for the new status goes with
// the shade.
void AppVersionRootLayer::followRegengAlert() {
  // Uses the address of regengAlert_ as the key, so these listeners can be dropped with the dialog
  // while those registered under this stay. The handler tests regengAlert_ again because the
  // dialog may already have been removed when the event arrives.
  for (const char* name : launch::kRegengStatusEvents) {
    launch::regLaunchMsg(&regengAlert_, [this](const std::string&, const BusPayload&) {
      if (regengAlert_ && regengAlert_->getComponent() && !regengAlert_->isVisible()) removeRegengAlert();
    }, name);
  }
}

void AppVersionRootLayer::removeRegengAlert() {
  if (!regengAlert_) return;
  launch::unregAllLaunchMsg(&regengAlert_);
  takeAway(regengAlert_->getComponent());
  retiredRegengAlert_ = std::move(regengAlert_);
  showRegengProgress();
  hideBlock();
}

// There is one shade at most, and a second call changes nothing. It is added after the dialog, yet
// lies behind it because kShadeZ (100) is below kAlertZ (101).
void AppVersionRootLayer::showBlock() {
  if (block_) return;
  auto shade = pf::Layout::create();
  shade->setContentSize(pf::Director::getInstance().getVisibleSize());
  shade->setBackGroundColorType(pf::BackGroundColorType::Solid);
  shade->setBackGroundColor(pf::Color3B{0, 0, 0});
  shade->setBackGroundColorOpacity(kShadeOpacity);
  shade->setTouchEnabled(true);
  shade->setSwallowTouches(true);
  block_ = shade;
  addChild(block_, kShadeZ);
}

void AppVersionRootLayer::hideBlock() {
  takeAway(block_);
  block_.reset();
}

// Opens the dialog at once when the app allows it. Otherwise the dialog is put off, but only if
// its bar is visible and a toast text exists for the status: status 3 of a whole-app update looks
// up "StrUpdateToast3". With an empty text nothing is shown and no flag is set.
void AppVersionRootLayer::autoShow(bool update, int status) {
  if (LaunchToApp::shouldAutoShowUpdateAlert()) return update ? addUpdateAlert() : addRegengAlert();
  // The cast gives both branches the common type Mediator*; a bar that was never made comes out as
  // null.
  Mediator* bar = update ? static_cast<Mediator*>(updateProgress_.get()) : regengProgress_.get();
  if (!bar || !bar->isVisible()) return;
  const std::string toast =
      launch::LaunchStrings::get((update ? "StrUpdateToast" : "StrRegengToast") + std::to_string(status));
  if (toast.empty()) return;
  LaunchToApp::showToast(toast);
  update ? setNeedAutoShowUpdateAlert(true) : setNeedAutoShowRegengAlert(true);
}

// Opens one dialog per call, the whole-app one first. If both are due, the hot-update flag stays
// set for a later message.
void AppVersionRootLayer::showPostponed() {
  if (getNeedAutoShowUpdateAlert()) return addUpdateAlert();
  if (getNeedAutoShowRegengAlert()) addRegengAlert();
}

void AppVersionRootLayer::checkResult(const pf::Table& result) {
  // A missing isAuto counts as true, so only a result that says outright it was not automatic gets
  // a dialog or a toast.
  if (!result.is_object() || result.value("isAuto", true)) return;
  if (result.value("hasUpdate", false)) return addUpdateAlert();
  LaunchToApp::showToast(launch::LaunchStrings::get(result.value("code", 0) == 0 ? "StrAppCheckUpdateError"
                                                                                  : "StrAppCheckUpdateNone"));
}

}  // namespace mj
