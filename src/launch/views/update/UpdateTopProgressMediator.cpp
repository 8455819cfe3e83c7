/*
 * Adds a glow, a touch message and a request for the alert to the base bar. The base does the
 * drawing and calls statusChanged when the status changes.
 */
#include "launch/views/update/UpdateTopProgressMediator.h"

#include "launch/configs/LaunchConfig.h"
#include "launch/extensions/ClickHandler.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/public/ProgressBarLook.h"

namespace mj::launch {
namespace {

bool isHalt(int status) {
  return status == DownloadStatus::PAUSE || status == DownloadStatus::FINISH || status == DownloadStatus::FAIL;
}

}  // namespace

UpdateTopProgressMediator::UpdateTopProgressMediator(const pf::NodePtr& component)
    : UpdateProgressMediator(component, true) {
  if (pf::NodePtr panel = findViewByName("Panel_progress")) {
    ClickHandler::setClickHandler(*panel, [](pf::Node&, pf::TouchEventType) { sendLaunchMsg("e_update_top_bar_clicked"); });
  }
  // The base constructor's refresh could not reach this class's override, so the first status is
  // passed on here, with no earlier one.
  if (std::optional<int> first = getShownStatus()) statusChanged(std::nullopt, *first);
}

void UpdateTopProgressMediator::statusChanged(std::optional<int> before, int status) {
  ProgressBarLook::setGlowing(*this, imagesFor(status).glow, isHalt(status), pulseStarted_);
  // An empty `before` marks the first status, which glows without asking for the alert.
  if (before && isHalt(status)) sendLaunchMsg("e_update_auto_show_alert", BusPayload(pf::Table{{"status", status}}));
}

}  // namespace mj::launch
