/*
 * Checks a feedback text locally, sends it to the login server and lets the later answer decide
 * whether the dialog closes. A send passes the sensitive-word check, then the network check, and
 * only then builds a request from the text and the device details the app bridge reports. The
 * answer callback holds weak references to the dialog and the toast layer, since both can be gone
 * by the time it runs. The other two buttons hide the dialog at once.
 */
#include "ui/controllers/components/FeedbackAlertProtocal.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ToastIdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/sensitive/SensitiveWordManager.h"
#include "services/network/HttpClient.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/NetworkManager.h"
#include "services/utils/VKData.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

// The uid falls back to an empty value, so the request is built even without a stored user id.
RequestPtr feedbackRequest(const std::string& text, RequestBase::Callback answered) {
  AppMiddleManager& bridge = gAppMiddleMgr();
  pf::Table fields = {{"uid", VKData().value(kUid, pf::Table())},
                      {"content", text},
                      {"device", bridge.device_getDeviceName()},
                      {"sysVer", bridge.device_getDeviceInfo()},
                      {"channel", bridge.device_getChannelId()},
                      {"apn", bridge.app_getNetworkType()},
                      {"operator", bridge.device_getOperator()},
                      {"version", bridge.getVersion()}};
  return std::make_shared<RequestBase>(std::move(fields), std::move(answered), REQUEST_MSG_SUBMIT_FEEDBACK);
}

}  // namespace

void FeedbackAlertProtocal::feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) {
  print_app("FeedbackAlertProtocal:feedbackAlertDidClickedSend");
  auto toasts = getController().getToastRootLayer();
  // Does nothing when the controller has no toast layer, so the checks below need no test of their
  // own.
  auto toast = [&toasts](const std::string& line) {
    if (toasts) toasts->addToast(line);
  };
  if (gMgr().getSensitiveWordManager()->checkWord(text)) return toast(kSensitiveWordText);
  if (NetworkManager::getInstance().getNetStatus() == kNetworkStatusNotReachable) {
    if (toasts) toasts->addToastByConfigId(ToastId::kNetwordNotAvailable);
    return;
  }
  // Success is told only once the server has taken the message; the dialog waits with the text.
  std::weak_ptr<AlertLayerBase> waiting = std::static_pointer_cast<AlertLayerBase>(dialog.shared_from_this());
  std::weak_ptr<ToastRootLayer> toastLayer = toasts;
  auto answered = [waiting, toastLayer](RequestBase& request) {
    auto open = waiting.lock();
    // A dialog that is gone, already hiding or off the tree ends the callback here, so a late
    // answer neither toasts nor hides it a second time.
    if (!open || open->getHiding() || !open->getParent()) return;
    const bool taken = request.getCode() == 200;
    if (auto toasts = toastLayer.lock()) {
      if (taken) toasts->addToastByConfigId(ToastId::kFeedbackSuccess);
      else toasts->addToast(kSendFailedText);
    }
    if (taken) open->hide(true);
  };
  if (!gHttpClient().sendLoginServer(feedbackRequest(text, std::move(answered)))) return toast(kSendFailedText);
}

void FeedbackAlertProtocal::feedbackAlertDidClickedCallService(AlertLayerBase& dialog) {
  print_app("FeedbackAlertProtocal:feedbackAlertDidClickedCallService");
  // Holds the dialog while the call-service dialog opens, because hide still runs on it
  // afterwards.
  const auto keepAlive = dialog.shared_from_this();
  if (auto stack = getController().getAlertRootLayer()) SystemAlertOpeners(*stack).showCallService();
  dialog.hide(true);
}

void FeedbackAlertProtocal::feedbackAlertDidClickedClose(AlertLayerBase& dialog) {
  print_app("FeedbackAlertProtocal:feedbackAlertDidClickedClose");
  dialog.hide(true);
}

}  // namespace mj
