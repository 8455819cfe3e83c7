/*
 * Opens the network error and login again dialogs through one sequence: choose the dialog number,
 * clear the other dialogs, add the new one, then drop the connection. A dialog of the same number
 * that is already open stops the sequence before anything is closed.
 */
#include "ui/views/login/ConnectionAlertOpeners.h"

#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/uikit/ScreenContext.h"

namespace mj {
namespace {

constexpr const char* kHomeControllerName = "HomeController";

}  // namespace

bool ConnectionAlertOpeners::clearForConnectionAlert(int id) {
  // This test has to come before the closing, which would otherwise take away the very dialog it
  // looks for.
  if (alerts_.getAlertLayerWithId(id)) return false;
  alerts_.popAllAlertLayer();
  return true;
}

void ConnectionAlertOpeners::dropConnection() {
  // A controller that is no RootLayerHost, or has no loading layer, only skips the hiding; the
  // connection is closed either way.
  if (const auto host = std::dynamic_pointer_cast<RootLayerHost>(alerts_.getController())) {
    if (const auto loading = host->getLoadingRootLayer()) loading->hideLoading();
  }
  gMgr().getLoginManager()->closeConnect();
}

NormalAlertLayerPtr ConnectionAlertOpeners::showNetworkError(const std::string& errorMsg) {
  const ScreenContextPtr current = app() ? app()->getScreen() : nullptr;
  // Nothing has been changed at this point, so a refusal here leaves the dialogs and the
  // connection as they were.
  if (!current || !current->getNeedShowNetworkError() || alerts_.isWebViewShown()) return nullptr;
  const bool atHome = current->getClassName() == kHomeControllerName;
  // Away from home the single-open setting is not asked: the number is kNetworkErrorNoHome. At
  // home the setting picks between kNetworkError and kNetworkErrorNoSingle.
  const int id = !atHome                         ? AlertId::kNetworkErrorNoHome
                 : appServices().getSingleOpen() ? AlertId::kNetworkError
                                                 : AlertId::kNetworkErrorNoSingle;
  if (!clearForConnectionAlert(id)) return nullptr;
  // The guide layer is removed so that it does not stay up together with the error dialog.
  if (const auto host = std::dynamic_pointer_cast<RootLayerHost>(current)) {
    if (const auto guide = host->getGuideRootLayer()) guide->removeGuideLayer();
  }
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(id);
  if (!row) return nullptr;
  // The server's own reason for the last failed login says more than the row's text.
  if (kNetworkErrorMsg && !kNetworkErrorMsg->empty()) (*row)["msg"] = *kNetworkErrorMsg;
  NormalAlertLayerPtr alert = alerts_.addAlertLayer(*row);
  if (!alert) return nullptr;
  // Off the home screen the player must answer: there is nowhere to go back to.
  alert->getFrameNode()->setShowCloseNode(atHome);
  alert->setEnableBackKeyToClose(atHome);
  alert->setEnableOutside(atHome);
  alert->setField("errorMsg", errorMsg);
  gMgr().getSTManager()->stLENetworkError(errorMsg);
  dropConnection();
  return alert;
}

NormalAlertLayerPtr ConnectionAlertOpeners::showLoginAgain() {
  const int id = appServices().getSingleOpen() ? AlertId::kLoginAgain : AlertId::kLoginAgainNoSingle;
  if (!clearForConnectionAlert(id)) return nullptr;
  // The connection is dropped afterwards whether or not a dialog came back.
  NormalAlertLayerPtr alert = alerts_.addAlertLayerWithConfig(id);
  dropConnection();
  return alert;
}

}  // namespace mj
