/*
 * Draws the download's progress from the update manager, which it asks again at each event instead
 * of reading the payload. Every refresh sets the bar's width and text; a changed status also swaps
 * the images, sets the icon's movement and calls statusChanged for a derived bar.
 */
#include "launch/views/update/UpdateProgressMediator.h"

#include <cstdio>

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/public/ProgressBarLook.h"
#include "launch/views/update/UpdateDownloadEvents.h"
#include "platform/ui/Text.h"

namespace mj::launch {
namespace {

// Always one decimal, so the text keeps its form as it counts: 20 gives "20.0".
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

bool bounces(int status) { return status == DownloadStatus::START || status == DownloadStatus::DOWNLOADING; }

}  // namespace

// The sets are static, so the returned reference stays valid for the whole run.
const ProgressImages& UpdateProgressMediator::imagesFor(int status) {
  static const ProgressImages downloading{"load_green_top.png", "load_green_top2.png", "load_green_bg.png",
                                          "load_green_grow.png", "load_icon_down_jt.png"};
  // Differs from the downloading set only in its icon, as pause does from fail.
  static const ProgressImages finish{downloading.bar, downloading.topBar, downloading.background, downloading.glow,
                                     "load_icon_finish.png"};
  static const ProgressImages fail{"load_red_top.png", "load_red_top_2.png", "load_red_bg.png", "load_red_grow.png",
                                   "load_icon_error.png"};
  static const ProgressImages pause{fail.bar, fail.topBar, fail.background, fail.glow, "load_icon_stop.png"};
  // For a status not listed below: the background picture fills the glow's place and there is no
  // icon.
  static const ProgressImages other{downloading.bar, downloading.topBar, downloading.background, "load_green_bg.png", ""};
  switch (status) {
    case DownloadStatus::NONE:
    case DownloadStatus::START:
    case DownloadStatus::DOWNLOADING: return downloading;
    case DownloadStatus::FINISH: return finish;
    case DownloadStatus::FAIL: return fail;
    case DownloadStatus::PAUSE: return pause;
    default: return other;
  }
}

UpdateProgressMediator::UpdateProgressMediator(const pf::NodePtr& component) : UpdateProgressMediator(component, false) {}

UpdateProgressMediator::UpdateProgressMediator(const pf::NodePtr& component, bool top) : Mediator(component), top_(top) {
  // Read once, so the amounts in the text rest on the package size known at construction.
  size_ = gLaunchMgr().getUpdateManager().getNewAppSize();
  if (pf::NodePtr bar = findViewByName("LoadingBar_progress")) {
    // The full width comes from the parent, because refresh keeps changing the bar's own.
    if (bar->getParent()) fullWidth_ = bar->getParent()->getContentSize().width;
  }
  for (const char* name : kDownloadEvents) {
    regLaunchMsg(this, [this](const std::string&, const BusPayload&) { refresh(); }, name);
  }
  // During this constructor the call reaches the base statusChanged, not an override, so a derived
  // class has to handle the first status itself.
  refresh();
}

UpdateProgressMediator::~UpdateProgressMediator() { unregAllLaunchMsg(this); }

void UpdateProgressMediator::onCleanup() {
  unregAllLaunchMsg(this);
  Mediator::onCleanup();
}

void UpdateProgressMediator::refresh() {
  UpdateManager& update = gLaunchMgr().getUpdateManager();
  percent_ = static_cast<float>(update.getProgress());
  if (pf::NodePtr bar = findViewByName("LoadingBar_progress")) {
    // With a full width of 400, 25 percent makes the bar 100 wide.
    bar->setContentSize(pf::Size(fullWidth_ * percent_ / 100, bar->getContentSize().height));
  }
  if (auto text = std::dynamic_pointer_cast<pf::Text>(findViewByName("Text_progress"))) {
    text->setString(LaunchStrings::format("StrUpdateProgressFormat",
                                          {number(percent_), number(size_ * percent_ / 100), number(size_)}));
  }
  const int status = update.getDownloadStatus();
  if (shown_ == status) return;
  const std::optional<int> before = shown_;
  // Stored before the hook runs, so an override that asks getShownStatus gets the new status.
  shown_ = status;
  ProgressBarLook::showImages(*this, imagesFor(status), top_);
  ProgressBarLook::setBobbing(*this, bounces(status));
  statusChanged(before, status);
}

}  // namespace mj::launch
