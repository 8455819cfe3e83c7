// The controller's bus handlers: what every screen shows of the results that arrive while it is up.
#include <utility>

#include "ui/uikit/AppContext.h"
#include "ui/controllers/ControllerContext.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/launcher/AppToLaunch.h"
#include "services/network/NetCode.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/MsgManager.h"
#include "ui/controllers/ControllerBase.h"
#include "services/ManagerRegistry.h"
#include "services/models/task/TaskManager.h"
#include "ui/views/vip/VipUpLevelEffectLayer.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "ui/views/login/ConnectionAlertOpeners.h"

namespace mj {
namespace {

// Binds bus event names to the controller's virtual handlers, then lets the attached components
// register theirs. A handler reads what it needs from the payload and passes the outcome on: to a
// profile reload, a toast, the dialog stack, the marquee or one of the connection methods. Layers
// are fetched from the controller's own fields and checked for null before a dialog or marquee
// call. The VIP effect is the exception: it runs a second later and looks up the current
// controller then.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement containing the searched string
  // is not replaced again. The searched string must not be empty: an empty one matches at every
  // position and the loop would not end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void ControllerBase::initEventListener() {
  using Handler = void (ControllerBase::*)(const BusPayload&);
  // The table holds pointers to virtual members, so calling through them reaches a subclass's
  // override. A subclass that replaces a handler therefore needs no registration of its own for
  // that event.
  std::vector<std::pair<const char*, Handler>> hooks = {
      {"didResponseSelfInfo", &ControllerBase::handleDidResponseSelfInfo},
      {"didResponseUserInfo", &ControllerBase::handleDidResponseUserInfo},
      {"responseBagInfo", &ControllerBase::handleBagInfo},
      {"onPublishTask", &ControllerBase::handleOnTask},
      {"e_middle_image_picker_result", &ControllerBase::handleImagePickerResult},
      {"kDidAddBean", &ControllerBase::handleDidAddBean},
  };
  // Developer builds slot the debug event in here, between the two fixed groups, which is why the
  // list is built in two parts.
  if constexpr (!kIsRelease) hooks.emplace_back("on.debug", &ControllerBase::handleDebug);
  const std::pair<const char*, Handler> rest[] = {
      {EVENT_SOCKET_CLOSE, &ControllerBase::handleSocketConnectError},
      {EVENT_SOCKET_CONNECT_FAIL, &ControllerBase::handleSocketConnectFail},
      {EVENT_HTTP_REQUEST_FAIL, &ControllerBase::handleHttpRequestFail},
      {EVENT_RECONNECT_TIMEOUT, &ControllerBase::handleReconnectTimeout},
      {"responseSocketEntry", &ControllerBase::handleLoginSuccess},
      {EVENT_NETWORK_STATUS_CHANGE, &ControllerBase::handleNetworkChange},
      {"didResponseVipAddLevel", &ControllerBase::handDidResponseVipAddLevel},
      {"responseMarqueeInfo", &ControllerBase::handleMarqueeInfo},
      {"kDidGetSysMarqueeInfo", &ControllerBase::handleSysMarqueeInfo},
      {"onSetMarqueeInfo", &ControllerBase::handleMarqueeInfo},
      {"onPublishUserItems", &ControllerBase::handleOnUserItems},
      {"e_on_user_system_info", &ControllerBase::handleUserSystemInfo},
  };
  hooks.insert(hooks.end(), std::begin(rest), std::end(rest));
  for (const auto& [name, handler] : hooks) {
    // The lambda keeps its own copy of the member pointer, since the table is gone once this
    // method returns. It holds the controller as a bare pointer, so the registration must not
    // outlive the controller.
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); },
           name);
  }
  // Components come last; dropComponentHandlers has nothing to remove until this loop has run.
  for (const auto& component : components_) component->initEventListener();
}

void ControllerBase::handleDidResponseSelfInfo(const BusPayload&) { reloadProfile(); }

void ControllerBase::handleDidResponseUserInfo(const BusPayload& msg) {
  // A payload without the flag counts as another player's info and leaves the profile alone.
  if (pf::TableReader::fieldOr(msg.data, "isSelfInfo", false)) reloadProfile();
}

void ControllerBase::handleBagInfo(const BusPayload&) { reloadProfile(); }

// A task without a row of the task table is named "任务".
void ControllerBase::handleOnTask(const BusPayload& msg) {
  if (!pf::TableReader::isFilled(msg.data, "data")) return;
  const auto id = pf::TableReader::fieldAs<int>(pf::TableReader::field(msg.data, "data"), "id");
  const TaskDataPtr row = gMgr().getTaskManager()->getTaskConfigDataWithId(id);
  addToast(std::string("恭喜！达成") + (row ? row->getContent() : std::string("任务")), ToastRootLayer::kDefaultDuration);
}

void ControllerBase::handleImagePickerResult(const BusPayload& msg) {
  const std::string path = pf::TableReader::fieldOr(msg.data, "filePath", "");
  if (!path.empty()) {
    // Having a path settles the result: without a dialog layer nothing is shown, not even a toast.
    // An info value that is not an integer is passed on as 0.
    const pf::Table& info = pf::TableReader::field(msg.data, "info");
    if (alertRootLayer_)
      AccountAlertOpeners(*alertRootLayer_).showUploadHead(path, info.is_number_integer() ? info.get<int>() : 0);
    return;
  }
  const std::string error = pf::TableReader::fieldOr(msg.data, "errorMsg", "");
  // With neither a path nor an error text, the pick counts as cancelled.
  addToast(error.empty() ? "取消选择" : error, ToastRootLayer::kDefaultDuration);
}

void ControllerBase::handleDidAddBean(const BusPayload&) { reloadProfile(); }

void ControllerBase::answerReliefClaim(const BusPayload& msg, double toastSeconds) {
  // An answer without a code compares unequal to OK, so it is treated as a refusal.
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    reloadProfile();
  } else {
    addToast(kReliefFailedToast, toastSeconds);
  }
}

// Angle brackets would read as markup in the dialog's rich text.
void ControllerBase::handleDebug(const BusPayload& msg) {
  std::string text = pf::TableReader::fieldOr(msg.data, "msg", "");
  // Emptiness is tested before the version line is prepended, because afterwards the text could
  // never be empty.
  if (text.empty() || !alertRootLayer_) return;
  text = "verion:" + gAppMiddleMgr().getVersion() + "\n" + text;
  replaceAll(text, "<", "《");
  replaceAll(text, ">", "》");
  alertRootLayer_->addAlertLayer({{"title", "错误提示"}, {"msg", text}, {"rightBtnTitle", "确  定"}, {"rightBtnType", 1}});
}

// This and the next three handlers only forward, so a subclass can change the reaction by
// overriding the connection method and leave the bus side untouched.
void ControllerBase::handleSocketConnectError(const BusPayload& msg) { socketClosed(msg); }
void ControllerBase::handleSocketConnectFail(const BusPayload& msg) { socketConnectFailed(msg); }
void ControllerBase::handleHttpRequestFail(const BusPayload& msg) { httpRequestFailed(msg); }
void ControllerBase::handleReconnectTimeout(const BusPayload&) { reconnectTimeout(); }

// Only the home form of the network-error dialog closes; the two others stay.
void ControllerBase::handleLoginSuccess(const BusPayload& msg) {
  // The indicator goes first, on success and failure alike, so neither outcome leaves it covering
  // the screen.
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    if (alertRootLayer_ && alertRootLayer_->getAlertLayerWithId(AlertId::kNetworkError)) {
      alertRootLayer_->removeAlertLayerWithId(AlertId::kNetworkError);
    }
    AppToLaunch::checkUpdate(true);
    return;
  }
  // An answer without a code names none.
  const std::optional<int> code = pf::TableReader::fieldAs<int>(msg.data, "code");
  if (alertRootLayer_) {
    // A code of 5 gives "socket授权错误:5"; without a code the text ends at the colon.
    ConnectionAlertOpeners(*alertRootLayer_).showNetworkError("socket授权错误:" + (code ? std::to_string(*code) : ""));
  }
}

void ControllerBase::handleNetworkChange(const BusPayload& msg) {
  const pf::Table& status = pf::TableReader::field(msg.data, "status");
  // A missing or non-numeric status is reported as 0.
  networkStatusChanged(status.is_number() ? status.get<int>() : 0);
}

// The effect goes on whichever screen is up a second later.
void ControllerBase::handDidResponseVipAddLevel(const BusPayload&) {
  // The callback captures nothing, so it stays valid when this controller is gone before the
  // second is up.
  pf::Director::getInstance().getScheduler().scheduleOnce([] {
    ControllerBasePtr shown = currentController();
    if (!shown || !shown->getAlertRootLayer()) return;
    auto effect = VipUpLevelEffectLayer::create();
    effect->setTarget(shown);
    shown->getAlertRootLayer()->pushAlertLayer(effect);
    // Set after the push, so this depth replaces whatever the layer had until then.
    effect->setLocalZOrder(kVipEffectZOrder);
  }, 1);
}

// Serves two events, responseMarqueeInfo and onSetMarqueeInfo; an override changes the reaction to
// both.
void ControllerBase::handleMarqueeInfo(const BusPayload&) {
  if (sceneRootLayer_) sceneRootLayer_->scrollShowMarquee();
}

void ControllerBase::handleSysMarqueeInfo(const BusPayload&) {
  if (sceneRootLayer_) sceneRootLayer_->clearShowMarquee();
}

void ControllerBase::handleOnUserItems(const BusPayload&) { reloadProfile(); }

// Empty but registered, so a screen that needs this event only has to override it.
void ControllerBase::handleUserSystemInfo(const BusPayload&) {}

}  // namespace mj
