/*
 * Turns each hot-update status into the dialog's buttons, text, countdown and visibility, and
 * turns clicks into calls on the update manager or launcher messages. The constructor records the
 * layout's own positions, subscribes to the status events and shows the manager's present status;
 * from then on setStatus does the redrawing. Order matters there: showButtons settles which
 * buttons are visible before the countdown decides whether the green one is enabled.
 */
#include "launch/views/regeng/RegengAlertMediator.h"

#include <cstdio>

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/extensions/ClickHandler.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/models/st/STManager.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/regeng/RegengProgressMediator.h"
#include "launch/views/regeng/RegengStatusEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace mj::launch {
namespace {

constexpr pf::Color3B kGrey{188, 188, 188};
constexpr pf::Color3B kWhite{255, 255, 255};

RegengLaunchManager& regeng() { return gLaunchMgr().getRegengManager(); }

// The key is built from the force digit (0 when forced), the status and the button: forced, status
// 1, button 2 reads "StrRegengBtnTitle012".
std::string titleOf(bool forced, int status, int button) {
  return LaunchStrings::get("StrRegengBtnTitle" + std::to_string(forced ? 0 : 1) + std::to_string(status) +
                            std::to_string(button));
}

bool warnsOffWifi(int status) { return status != RegengStatus::COMPLETE && status != RegengStatus::BACK_COMPLETE; }

}  // namespace

RegengAlertMediator::RegengAlertMediator(const pf::NodePtr& component) : Mediator(component) {
  if (pf::NodePtr countdown = findViewByName("Text_countdown")) countdown->setVisible(false);
  if (pf::NodePtr bar = findViewByName("node_alert_progress_bar")) progress_ = std::make_unique<RegengProgressMediator>(bar);
  for (const char* name : {"Button_green", "Button_yellow"}) {
    if (pf::NodePtr button = findViewByName(name)) {
      // The layout's x positions are taken before setStatus can move a button to the midpoint.
      greenX_ = std::string(name) == "Button_green" ? button->getPosition().x : greenX_;
      yellowX_ = std::string(name) == "Button_yellow" ? button->getPosition().x : yellowX_;
      ClickHandler::setClickHandler(*button, [this, key = std::string(name)](pf::Node&, pf::TouchEventType) {
        onButton(key);
      });
    }
  }
  pf::NodePtr root = findViewByName("Panel_root"), info = findViewByName("Panel_info");
  if (info) infoY_ = info->getPosition().y;
  // This y centres the info panel whatever its anchor: with a root 400 high and a panel of 100,
  // anchor 0.5 gives 200 - 50 + 50 = 200, and anchor 0 gives 150.
  if (root && info) centredInfoY_ = root->getContentSize().height / 2 - info->getContentSize().height / 2 +
                                    info->getContentSize().height * info->getAnchorPoint().y;
  small_ = regeng().isSmallResDownload();
  totalMb_ = regeng().getTotalDownloadSize() / 1024 / 1024;
  for (const char* name : kRegengStatusEvents) {
    // The status comes from the payload, not from the event's name; a payload that is no object
    // counts as status 0.
    regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
      setStatus(p.data.is_object() ? p.data.value("status", 0) : 0);
    }, name);
  }
  setStatus(regeng().getStatus());
  if (pf::NodePtr node = getComponent()) frame_ = node->scheduleTimer([this](float) { refreshNoWifiWarning(); }, 0);
}

RegengAlertMediator::~RegengAlertMediator() { unregAllLaunchMsg(this); }

void RegengAlertMediator::onCleanup() {
  unregAllLaunchMsg(this);
  Mediator::onCleanup();
}

// A repeated status returns early, so it neither restarts the countdown nor reaches the statistics
// twice. shown_ starts without a value, which lets the first status through even when it is 0.
void RegengAlertMediator::setStatus(int status) {
  if (shown_ == status) return;
  shown_ = status;
  const bool forced = regeng().getNewResForce();
  gLaunchMgr().getSTManager().stRegengAlertStatusChange(forced, status);
  const std::string green = titleOf(forced, status, 1), yellow = titleOf(forced, status, 2);
  showButtons(green, yellow);
  pf::NodePtr info = findViewByName("Panel_info");
  if (!green.empty() || !yellow.empty()) {
    if (info) info->setPosition(pf::Vec2(info->getPosition().x, infoY_));
    status == RegengStatus::DOWNLOADING ? startCountdown() : stopCountdown();
  } else {
    if (info) info->setPosition(pf::Vec2(info->getPosition().x, centredInfoY_));
    stopCountdown();
  }
  if (auto text = std::dynamic_pointer_cast<pf::Text>(findViewByName("Text_info"))) {
    char mb[32];
    std::snprintf(mb, sizeof mb, "%.1f", totalMb_);
    std::string info = LaunchStrings::format("StrRegengInfo" + std::to_string(status), mb, "");
    // A failure says why, so that the player knows whether trying again can help.
    const std::string why = status == RegengStatus::FAIL ? regeng().getFailReasonText() : "";
    text->setString(why.empty() ? info : info + "\n(" + why + ")");
  }
  refreshNoWifiWarning();
  setVisible(!hidesItself(small_, forced, status));
  if (small_ && !forced && (status == RegengStatus::FAIL || status == RegengStatus::PAUSE)) {
    sendLaunchMsg("e_regeng_alert_cancel");
  }
}

// Small, forced and failed gives false, so the player can still act on it; small, forced and
// downloading gives true. An update that is not small gives false for any status.
bool RegengAlertMediator::hidesItself(bool small, bool forced, int status) {
  return small && !(forced && (status == RegengStatus::FAIL || status == RegengStatus::PAUSE));
}

// With the buttons at x 200 and 400, one alone stands at 300. A button without a title is hidden
// as well as disabled, and stopCountdown relies on that visibility.
void RegengAlertMediator::showButtons(const std::string& green, const std::string& yellow) {
  auto place = [](const pf::NodePtr& node, const std::string& title, float x) {
    auto button = std::dynamic_pointer_cast<pf::Button>(node);
    if (!button) return;
    button->setVisible(!title.empty());
    button->setEnabled(!title.empty());
    button->setTitleText(title);
    button->setPosition(pf::Vec2(x, button->getPosition().y));
  };
  const bool both = !green.empty() && !yellow.empty();
  const float mid = (greenX_ + yellowX_) / 2;
  place(findViewByName("Button_green"), green, both ? greenX_ : mid);
  place(findViewByName("Button_yellow"), yellow, both ? yellowX_ : mid);
}

// The text shows 10 at once and 9 after the first second; the tenth tick reaches 0 and ends the
// countdown. One still running is cancelled first, so that two timers do not count together.
void RegengAlertMediator::startCountdown() {
  stopCountdown();
  secondsLeft_ = kCountdownSeconds;
  if (auto green = std::dynamic_pointer_cast<pf::Button>(findViewByName("Button_green"))) {
    green->setColor(kGrey);
    green->setEnabled(false);
  }
  if (auto text = std::dynamic_pointer_cast<pf::Text>(findViewByName("Text_countdown"))) {
    text->setVisible(true);
    text->setString(LaunchStrings::format("StrRegengCountDownFormat", std::to_string(secondsLeft_), ""));
  }
  if (pf::NodePtr node = getComponent()) countdown_ = node->scheduleTimer([this](float) { tickCountdown(); }, 1);
}

void RegengAlertMediator::tickCountdown() {
  if (--secondsLeft_ <= 0) return stopCountdown();
  if (auto text = std::dynamic_pointer_cast<pf::Text>(findViewByName("Text_countdown"))) {
    text->setString(LaunchStrings::format("StrRegengCountDownFormat", std::to_string(secondsLeft_), ""));
  }
}

void RegengAlertMediator::stopCountdown() {
  countdown_.cancel();
  if (pf::NodePtr text = findViewByName("Text_countdown")) text->setVisible(false);
  if (auto green = std::dynamic_pointer_cast<pf::Button>(findViewByName("Button_green"))) {
    green->setColor(kWhite);
    // A green button hidden for want of a title stays disabled after the countdown.
    green->setEnabled(green->isVisible());
  }
}

bool RegengAlertMediator::isWifi() const { return gLaunchMgr().getAppMiddleManager().app_getNetworkType() == 1; }

// Runs from the frame timer as well as from setStatus, since the network can change without a
// status event. Before the first status the warning stays hidden.
void RegengAlertMediator::refreshNoWifiWarning() {
  if (pf::NodePtr warning = findViewByName("Text_nowifi_warning")) {
    warning->setVisible(shown_ && !isWifi() && warnsOffWifi(*shown_));
  }
}

// The title picks the action, so the titles in LaunchStrings must equal these literals character
// for character; a click on another title just reaches the statistics. The first two titles
// (update now, continue download) both start the download.
void RegengAlertMediator::onButton(const std::string& name) {
  auto button = std::dynamic_pointer_cast<pf::Button>(findViewByName(name));
  if (!button) return;
  const std::string title = button->getTitleText();
  gLaunchMgr().getSTManager().stRegengAlertOnClicked(regeng().getNewResForce(), shown_.value_or(0), title);
  if (title == "立即更新" || title == "继续下载") {
    if (!isWifi()) regeng().setNonWifiDownload(true);
    regeng().startDownloadFile();
  } else if (title == "退出游戏") {
    sendLaunchMsg("e_regeng_alert_exit");
  } else if (title == "暂不更新") {
    sendLaunchMsg("e_regeng_alert_cancel");
  } else if (title == "隐藏弹窗") {
    regeng().hideRegeng();
    sendLaunchMsg("e_regeng_alert_cancel");
  }
}

}  // namespace mj::launch
