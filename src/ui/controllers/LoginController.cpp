/*
 * Runs the login screen from its progress bar to the scene change. Two timed phases move the bar
 * and end in a timeout, while onEnterTransitionFinish sends the login request and bus messages
 * report how it went. A refusal or network error leads to didLoginFailed, and only the player's
 * own info completes the login. Both outcomes pass through finishThen, which stops the running
 * timers, fills the bar and leaves after a short delay.
 */
#include "ui/controllers/LoginController.h"

#include "services/AppServices.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/utils/NodeHelpers.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/login/LoginManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/NetCode.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "ui/views/login/LoginSceneRootLayer.h"

namespace mj {
namespace {

// An absent payload or code counts as an empty record: no code.
std::optional<int> codeOf(const BusPayload& payload) {
  const pf::Table& data = payload.data;
  if (!data.is_object() || !data.contains("code") || !data["code"].is_number_integer()) return std::nullopt;
  return data["code"].get<int>();
}

// An empty optional is not equal to OK, so an answer without a code is treated as a refusal.
bool isOk(const BusPayload& payload) { return codeOf(payload) == NetCode::OK; }

}  // namespace

void LoginController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  setEnableAutoLogin(false);
  setMinEnabled(false);
  setProgressValueTo(kFirstPhaseFraction, kFirstPhaseSeconds);
  // The delay equals the bar's travel time, so the second phase starts as the first movement ends.
  NodeHelpers::performWithDelay(*this, [this] { startSecondPhase(); }, kFirstPhaseSeconds);
}

void LoginController::startSecondPhase() {
  stopAllActions();
  setProgressValueTo(kSecondPhaseFraction, kSecondPhaseSeconds);
  // This is the login's time limit: both phases together, counted from ctor, unless an outcome
  // stops the timer first.
  NodeHelpers::performWithDelay(*this, [this] { didLoginFailed(kTimeOut); }, kSecondPhaseSeconds);
}

std::shared_ptr<SceneRootLayer> LoginController::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<LoginSceneRootLayer>(params);
}

std::shared_ptr<LoginSceneRootLayer> LoginController::getLoginRootLayer() const {
  // The static cast relies on createSceneRootLayer above building this very type; change them
  // together.
  return std::static_pointer_cast<LoginSceneRootLayer>(getSceneRootLayer());
}

void LoginController::setProgressValueTo(float fraction, float seconds) {
  getLoginRootLayer()->setProgressValueTo(fraction, seconds);
}

void LoginController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload& payload) { handleRegiser(payload); }, "didResponseRegiser");
  regMsg(this, [this](const std::string&, const BusPayload& payload) { handleLogin(payload); }, "didResponseLogin");
  regMsg(this, [this](const std::string&, const BusPayload& payload) { handleArenaEnterTeam(payload); },
         "responseArenaEnterTeam");
}

void LoginController::handleRegiser(const BusPayload& payload) {
  const std::optional<int> code = codeOf(payload);
  // An account that already exists is no obstacle, so both codes let the login go on and the
  // screen keeps waiting.
  if (code == NetCode::OK || code == NetCode::USR::ALREADY_REGISTER) return;
  didLoginFailed(kRegisterRefused);
}

void LoginController::handleLogin(const BusPayload& payload) {
  // Success does nothing here, because the login is complete only when handleDidResponseSelfInfo
  // gets an OK.
  if (!isOk(payload)) didLoginFailed(kLoginRefused);
}

void LoginController::handleLoginSuccess(const BusPayload& payload) {
  if (!isOk(payload)) didLoginFailed(kSocketEntryRefused);
}

void LoginController::handleDidResponseSelfInfo(const BusPayload& payload) {
  if (isOk(payload)) {
    didLoginSuccessful();
  } else {
    didLoginFailed(kSelfInfoRefused);
  }
}

// No token travels with the close event, so every close heard here ends the login: the screen
// holds no earlier connection whose close it could mistake for this one's.
void LoginController::handleSocketConnectError(const BusPayload&) { didLoginFailed(kSocketClosed); }
void LoginController::handleSocketConnectFail(const BusPayload&) { didLoginFailed(kSocketConnectFailed); }
void LoginController::handleHttpRequestFail(const BusPayload&) { didLoginFailed(kHttpRequestFailed); }
void LoginController::handleNetworkChange(const BusPayload&) { didLoginFailed(kNetworkChanged); }

void LoginController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  if (!buildConfig().isConfigured()) {
    printInfo("LoginController: no login server configured, playing offline");
    // Without a server no request is sent. The failure path is taken at once instead of letting
    // both phases run out.
    didLoginFailed(kTimeOut);
    return;
  }
  // A request that cannot even be sent is an HTTP failure; waiting out the limit would tell nothing more.
  if (!gMgr().getLoginManager()->quickLoginRegister()) didLoginFailed(kHttpRequestFailed);
}

void LoginController::onExitTransitionStart() {
  // Pending timers go first, so neither the timeout nor a delayed leave fires while the screen is
  // on its way out.
  stopAllActions();
  ControllerBase::onExitTransitionStart();
}

void LoginController::finishThen(std::function<void()> leave) {
  // Must come before the new delay is scheduled, or it would cancel that too. It also drops a
  // leave scheduled earlier: if a failure is followed by another outcome before kLeaveDelay has
  // passed, the later one decides.
  stopAllActions();
  setProgressValueTo(1, kFinishSeconds);
  NodeHelpers::performWithDelay(*this, std::move(leave), kLeaveDelay);
}

void LoginController::didLoginFailed(int code) {
  printInfo("LoginController:didLoginFailed %d", code);
  finishThen([this, code] { enterHomeAfterFailure(code); });
}

void LoginController::didLoginSuccessful() {
  finishThen([this] { enterAfterSuccess(); });
}

void LoginController::enterHomeAfterFailure(int code) {
  // In single-open mode the player gets a different text. The toast and the code travel to the
  // home scene as its parameters.
  const std::string toast = appServices().getSingleOpen() ? kSingleOnlyToast : kNotLoggedInToast;
  if (AppContext* application = app()) {
    application->enterScene("HomeScene", AppContext::Args{pf::Table{{"failedCode", code}, {"toast", toast}}});
  }
}

// A player of an arena team goes back to it: the answer to the re-entry decides where. Without a
// selected room the arena manager would refuse to ask, so such a player goes home.
void LoginController::enterAfterSuccess() {
  ArenaManager& arena = *gMgr().getArenaManager();
  if (arena.getArenaTeamId() && arena.getSelectedRoomId()) {
    // The scene does not change here; handleArenaEnterTeam takes over when the answer comes.
    arena.requestArenaEnterTeam();
    return;
  }
  if (AppContext* application = app()) application->enterScene("HomeScene");
}

void LoginController::handleArenaEnterTeam(const BusPayload& payload) {
  // Only a refused re-entry is handled here, by going home. An accepted one leaves this screen's
  // state alone.
  if (isOk(payload)) return;
  if (AppContext* application = app()) application->enterScene("HomeScene");
}

}  // namespace mj
