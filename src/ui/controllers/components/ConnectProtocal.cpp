/*
 * Reacts to lost connections and failed logins by retrying through the login manager or telling
 * the player. The failure handlers first hide the loading indicator, then go to autoConnectAgain
 * or showConnectFailed. The retry budget and count live in the login manager: a status change or
 * the loss of a logged-in socket sets the budget, and socketConnectFailed checks it. Dialogs,
 * toasts and the indicator go to the screen that is up, so the component still works after a
 * screen change.
 */
#include "ui/controllers/components/ConnectProtocal.h"
#include "ui/controllers/ControllerContext.h"

#include "services/AppServices.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/login/LoginManager.h"
#include "services/utils/NetworkManager.h"
#include "ui/views/LoginFailReceiver.h"
#include "platform/base/TableReader.h"
#include "ui/views/login/ConnectionAlertOpeners.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {
namespace {

std::shared_ptr<LoginManager> loginManager() { return gMgr().getLoginManager(); }

// Gives 0 when the payload is no object or has no numeric code.
int codeIn(const pf::Table& table) {
  if (!table.is_object()) return 0;
  const auto it = table.find("code");
  return it != table.end() && it->is_number() ? it->get<int>() : 0;
}

}  // namespace

// The screen that is up; the attached one while no application runs (it is the same once shown).
ControllerBase& ConnectProtocal::current() const {
  ControllerBasePtr shown = currentController();
  return shown ? *shown : getController();
}

// Asked through the application's services, which forward to the login manager.
bool ConnectProtocal::getIsLogin() const { return appServices().getIsLogin(); }

// Returns true only for a logged-in player; otherwise it shows why not, so callers need no message
// of their own.
bool ConnectProtocal::checkConnectStatus() {
  if (getIsLogin()) return true;
  // A login under way is tested first, so a running attempt shows the indicator and not an error.
  if (loginManager()->getIsLogining()) {
    showConnecting();
  } else if (current().getClassName() == "HomeController" &&
             NetworkManager::getInstance().getNetStatus() == kNetworkStatusNotReachable) {
    showConnectFailedToast();
  } else {
    showConnectFailed(kCheckFailedText);
  }
  return false;
}

void ConnectProtocal::connectAgain() {
  auto login = loginManager();
  // The login state is read after the attempt, so the indicator appears only if a login is really
  // in progress.
  if (login->loginAgain(false) && login->getIsLogining()) showConnecting();
}

void ConnectProtocal::autoConnectAgain() {
  if (!current().getEnableAutoLogin()) {
    showConnectFailed(kNoAutoLoginText);
    return;
  }
  auto login = loginManager();
  const SendResult result = login->autoLoginAgain();
  if (!result.ok) {
    // A failed retry without a message stays silent.
    if (!result.message.empty()) showConnectFailed(result.message);
    return;
  }
  // A retry under an open network-error dialog replaces the dialog with the indicator. Only the
  // network-error dialogs close: what was pushed under them meanwhile (a settlement, an award, an
  // offer) is still for the player to see.
  if (!isNetworkErrorShown()) return;
  if (const AlertRootLayerPtr alerts = current().getAlertRootLayer()) closeNetworkErrors(*alerts);
  if (login->getIsLogining()) showConnecting();
}

void ConnectProtocal::socketClosed(const BusPayload& payload) {
  hideLoading();
  // Only a socket that was logged in sets the budget again; a missing flag counts as not logged in
  // and leaves the budget as it was.
  if (pf::TableReader::fieldOr(payload.data, "isLogin", false)) loginManager()->setMaxReconnectCount(kReconnectBudget);
  autoConnectAgain();
}

void ConnectProtocal::socketConnectFailed(const BusPayload&) {
  hideLoading();
  auto login = loginManager();
  // The comparison is strict: with a budget of 3, a count of 2 retries and a count of 3 shows the
  // dialog.
  if (login->getMaxReconnectCount() > login->getReconnectCount()) {
    autoConnectAgain();
  } else {
    showConnectFailed(kSocketFailedText);
  }
}

void ConnectProtocal::httpRequestFailed(const BusPayload& payload) {
  hideLoading();
  const AlertRootLayerPtr alerts = current().getAlertRootLayer();
  // An open switch-account dialog takes the failure itself, so no network-error dialog is put on
  // top of it. The pointer is null without a dialog layer, without that dialog, or if it cannot
  // receive login failures.
  auto* switchAccount =
      alerts ? dynamic_cast<LoginFailReceiver*>(alerts->getAlertLayerWithId(AlertId::kSwitchAccount).get()) : nullptr;
  if (switchAccount) {
    switchAccount->loginFail(codeIn(payload.data));
    return;
  }
  showConnectFailed(kHttpFailedText);
}

void ConnectProtocal::reconnectTimeout() { showConnectFailed(kTimeoutText); }

// The status value is not looked at: each reported change sets the budget and tries again.
void ConnectProtocal::networkStatusChanged(int) {
  loginManager()->setMaxReconnectCount(kReconnectBudget);
  autoConnectAgain();
}

void ConnectProtocal::showConnecting(float limit) {
  const auto loading = current().getLoadingRootLayer();
  if (!loading) return;
  LoadingParams params;
  params.text = kConnectingText;
  params.delayTime = limit;
  // The callback uses this component when it fires, so the component has to live as long as the
  // indicator can call it.
  params.callBack = [this](LoadingLayer&) {
    showConnectFailed(kTimeoutText);
    hideLoading();
  };
  loading->showLoading(params);
}

void ConnectProtocal::showConnectFailed(const std::string& reason) {
  // The login manager's reconnect state is reset even when the screen has no dialog layer to show
  // the reason.
  loginManager()->initReconnect();
  hideLoading();
  if (const AlertRootLayerPtr alerts = current().getAlertRootLayer()) {
    ConnectionAlertOpeners(*alerts).showNetworkError(reason);
  }
}

void ConnectProtocal::showConnectFailedToast() {
  loginManager()->initReconnect();
  hideLoading();
  // The wording depends on whether single play is open.
  current().addToast(appServices().getSingleOpen() ? kNoNetworkSingleText : kNoNetworkText,
                     ToastRootLayer::kDefaultDuration);
}

void ConnectProtocal::hideLoading() {
  if (const auto loading = current().getLoadingRootLayer()) loading->hideLoading();
}

void ConnectProtocal::closeNetworkErrors(AlertRootLayer& alerts) {
  // A dialog of one id can be open several times, so each id is removed until none is found. The
  // bound is read anew for each id: five open dialogs allow at most five removals.
  for (const int id : {AlertId::kNetworkError, AlertId::kNetworkErrorNoSingle, AlertId::kNetworkErrorNoHome}) {
    // Each close leaves the stack at once; the bound keeps a dialog that refuses to close from looping.
    for (std::size_t left = alerts.getAlertArr().size(); left > 0 && alerts.getAlertLayerWithId(id); --left) {
      alerts.removeAlertLayerWithId(id);
    }
  }
}

bool ConnectProtocal::isNetworkErrorShown() const {
  const AlertRootLayerPtr alerts = current().getAlertRootLayer();
  // Without a dialog layer the answer is false, which makes autoConnectAgain stop before it shows
  // the indicator.
  return alerts && alerts->isNetworkErrorShown();
}

}  // namespace mj
