/*
 * Draws the hot update's progress from the manager's numbers and the status's images. Each status
 * event reaches setStatus, which refreshes the fill and the text every time, but touches the
 * images, the icon's motion and the statusChanged hook just when the status differs. A subclass
 * can join in through the protected constructor and that hook.
 */
#include "launch/views/regeng/RegengProgressMediator.h"

#include <cstdio>
#include <iterator>

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/public/ProgressBarLook.h"
#include "launch/views/regeng/RegengStatusEvents.h"
#include "platform/ui/Text.h"

namespace mj::launch {
namespace {

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

bool bobs(int status) {
  return status == RegengStatus::FLIST_DOWNLOADING || status == RegengStatus::DOWNLOADING ||
         status == RegengStatus::BACK_DOWNLOADING;
}

}  // namespace

// Rows are indexed by status number, so their order is fixed; -1 or 9 falls back to row 0. The
// table is static, so the returned reference stays valid.
const ProgressImages& RegengProgressMediator::imagesFor(int status) {
  static const ProgressImages green{"load_green_top.png", "load_green_top2.png", "load_green_bg.png",
                                    "load_green_grow.png", ""};
  static const ProgressImages red{"load_red_top.png", "load_red_top_2.png", "load_red_bg.png", "load_red_grow.png", ""};
  static const ProgressImages table[] = {
      green,
      {green.bar, green.topBar, green.background, green.glow, "load_icon_down_jt.png"},
      {green.bar, green.topBar, green.background, green.glow, "load_icon_finish.png"},
      {green.bar, green.topBar, green.background, green.glow, "load_icon_down_jt.png"},
      {green.bar, green.topBar, green.background, green.glow, "load_icon_finish.png"},
      {red.bar, red.topBar, red.background, red.glow, "load_icon_error.png"},
      {red.bar, red.topBar, red.background, red.glow, "load_icon_stop.png"},
      {green.bar, green.topBar, green.background, green.glow, "load_icon_down_jt.png"},
      green,
  };
  return status >= 0 && status < static_cast<int>(std::size(table)) ? table[status] : table[0];
}

RegengProgressMediator::RegengProgressMediator(const pf::NodePtr& component) : RegengProgressMediator(component, false) {}

RegengProgressMediator::RegengProgressMediator(const pf::NodePtr& component, bool top) : Mediator(component), top_(top) {
  RegengLaunchManager& regeng = gLaunchMgr().getRegengManager();
  totalMb_ = regeng.getTotalDownloadSize() / 1024 / 1024;
  // The full width is the parent's, since the bar itself is resized with the progress. Without a
  // parent it stays 0 and the bar gets no width.
  if (pf::NodePtr bar = findViewByName("LoadingBar_progress")) {
    if (bar->getParent()) fullWidth_ = bar->getParent()->getContentSize().width;
  }
  for (const char* name : kRegengStatusEvents) {
    regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
      setStatus(p.data.is_object() ? p.data.value("status", 0) : 0);
    }, name);
  }
  // Called from the constructor, this reaches the base class's own statusChanged and not an
  // override; a subclass must handle the first status in its own constructor.
  setStatus(regeng.getStatus());
}

RegengProgressMediator::~RegengProgressMediator() { unregAllLaunchMsg(this); }

void RegengProgressMediator::onCleanup() {
  unregAllLaunchMsg(this);
  Mediator::onCleanup();
}

// At progress 0.426 of 80 MB and a full width of 500, the bar is 213 wide and the text gets 42.6,
// 34.1 and 80.0.
void RegengProgressMediator::setStatus(int status) {
  percent_ = static_cast<float>(gLaunchMgr().getRegengManager().getProgress() * 100);
  if (pf::NodePtr bar = findViewByName("LoadingBar_progress")) {
    bar->setContentSize(pf::Size(fullWidth_ * percent_ / 100, bar->getContentSize().height));
  }
  if (auto text = std::dynamic_pointer_cast<pf::Text>(findViewByName("Text_progress"))) {
    text->setString(LaunchStrings::format("StrRegengProgressFormat",
                                          {oneDecimal(percent_), oneDecimal(totalMb_ * percent_ / 100), oneDecimal(totalMb_)}));
  }
  if (shown_ == status) return;
  // The old status is kept for the hook, and shown_ is set first so that getShownStatus already
  // gives the new one inside it.
  const std::optional<int> before = shown_;
  shown_ = status;
  ProgressBarLook::showImages(*this, imagesFor(status), top_);
  ProgressBarLook::setBobbing(*this, bobs(status));
  statusChanged(before, status);
}

}  // namespace mj::launch
