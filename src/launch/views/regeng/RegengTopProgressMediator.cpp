/*
 * Adds to the progress bar a glow for ended or paused statuses, a message on a click and another
 * when such a status arrives.
 */
#include "launch/views/regeng/RegengTopProgressMediator.h"

#include "launch/configs/LaunchConfig.h"
#include "launch/extensions/ClickHandler.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/public/ProgressBarLook.h"

namespace mj::launch {
namespace {

bool isEnd(int status) {
  return status == RegengStatus::COMPLETE || status == RegengStatus::BACK_COMPLETE || status == RegengStatus::FAIL ||
         status == RegengStatus::PAUSE;
}

}  // namespace

RegengTopProgressMediator::RegengTopProgressMediator(const pf::NodePtr& component)
    : RegengProgressMediator(component, true) {
  if (pf::NodePtr panel = findViewByName("Panel_progress")) {
    ClickHandler::setClickHandler(*panel, [](pf::Node&, pf::TouchEventType) { sendLaunchMsg("e_regeng_top_bar_clicked"); });
  }
  // The base constructor cannot reach this class's statusChanged, so the first status is replayed
  // here; with no earlier status it sets the glow but sends no message.
  if (std::optional<int> first = getShownStatus()) statusChanged(std::nullopt, *first);
}

// Going from downloading to failed turns the glow on and sends the message; going back turns the
// glow off and sends nothing.
void RegengTopProgressMediator::statusChanged(std::optional<int> before, int status) {
  ProgressBarLook::setGlowing(*this, imagesFor(status).glow, isEnd(status), pulseStarted_);
  if (before && isEnd(status)) sendLaunchMsg("e_regeng_auto_show_alert", BusPayload(pf::Table{{"status", status}}));
}

}  // namespace mj::launch
