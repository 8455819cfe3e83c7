/*
 * Answers questions about the channel account and starts its logins, either through the native
 * layer or, while isOpenDebug() holds, through a simulation driven by scheduler timers. A
 * simulated login goes from debugLogin, through debugInit if initialisation has not succeeded, to
 * authorizeFinished, which reports the result as a native callback. Results on the bus reach
 * handleNativeResult, which updates the flags and passes the payload on under the game's event
 * name. The flags initing_, logining_ and waitLogin_ carry the simulation from one timer to the
 * next.
 */
#include "services/models/authorize/AuthorizeManager.h"

#include <algorithm>
#include <cmath>

#include "services/ScreenHost.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/Utils.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

// A local switch is on when it holds any value other than false.
bool isOn(const pf::Table& value) { return !value.is_null() && !(value.is_boolean() && !value.get<bool>()); }

// A missing or non-numeric setting means no delay.
float seconds(const pf::Table& value) { return value.is_number() ? value.get<float>() : 0.0f; }

// Takes numbers and numeric text and cuts off fractions, so 2.7 becomes 2. The 1e9 limit keeps the
// cast inside int's range, since converting a larger double would be undefined; 3e9 gives none.
std::optional<int> typeOf(const pf::Table& entry) {
  std::optional<double> number;
  if (entry.is_number()) number = entry.get<double>();
  if (entry.is_string()) number = Utils::toNumber(entry.get<std::string>());
  if (!number || !std::isfinite(*number) || std::fabs(*number) > 1e9) return std::nullopt;
  return static_cast<int>(*number);
}

bool contains(const std::vector<int>& types, int type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

std::string withType(const char* words, int type) { return words + std::to_string(type); }

}  // namespace

// The timers' callbacks capture this, so pending ones must be dropped before the object goes.
AuthorizeManager::~AuthorizeManager() { scheduler().unscheduleAllForTarget(this); }

void AuthorizeManager::init() {
  ManagerBase::init();
  if (isOpenDebug()) debugInit();
}

void AuthorizeManager::initEventListener() {
  ManagerBase::initEventListener();
  struct Route {
    const char* native;
    const char* game;
    bool exited;
  };
  static constexpr Route routes[] = {
      {"e_middle_auth_finished", "e_auth_finished", false},
      {"e_middle_auth_switch_account_finished", "e_auth_switch_account_finished", false},
      {"e_middle_auth_exit", "e_auth_exit", true},
  };
  for (const Route& route : routes) {
    // route is captured by value, so each handler keeps its own event name and exit mark.
    regMsg(this, [this, route](const std::string&, const BusPayload& payload) {
      handleNativeResult(route.game, payload, route.exited);
    }, route.native);
  }
}

void AuthorizeManager::handleNativeResult(const char* gameEvent, const BusPayload& payload, bool exited) {
  const pf::Table& data = payload.data;
  // An exit never counts as success, whatever its code. Otherwise the payload must be a table
  // whose code is 200; a missing code reads as null and fails.
  const bool succeeded = !exited && data.is_object() && data.value("code", pf::Table()) == kAuthorizeSuccess;
  // A successful login proves that initialisation worked, but a failed one says nothing about it,
  // so initSuccess_ is only ever raised here. loginSuccess_ follows every result, and both are set
  // before listeners are told.
  if (succeeded) initSuccess_ = true;
  loginSuccess_ = succeeded;
  sendMsg(gameEvent, data);
}

bool AuthorizeManager::isOpenDebug() const {
  return isOn(getValue(kDebugAuthOpen)) || gAppMiddleMgr().getPlatform() == kPlatformDesktop;
}

// The setting may be a list, a single number or comma-separated text. "0,3" becomes {0, 3}, and
// entries that do not yield a type are dropped.
std::vector<int> AuthorizeManager::debugTypeList() {
  const pf::Table stored = getValue(kDebugAuthTypeList);
  pf::Table entries = pf::Table::array();
  if (stored.is_array()) entries = stored;
  if (stored.is_number()) entries.push_back(stored);
  if (stored.is_string()) {
    for (const std::string& piece : Utils::split(stored.get<std::string>(), ',')) entries.push_back(piece);
  }
  std::vector<int> types;
  for (const pf::Table& entry : entries) {
    if (const auto type = typeOf(entry)) types.push_back(*type);
  }
  return types;
}

std::vector<int> AuthorizeManager::getAuthorizeTypeList() const {
  std::vector<int> types = isOpenDebug() ? debugTypeList() : gAppMiddleMgr().app_authorizeTypeList();
  if (!getYoukeOpen()) {
    const auto guest = std::find(types.begin(), types.end(), kAuthorizeTypeGuest);
    if (guest != types.end()) types.erase(guest);
  }
  return types;
}

std::vector<int> AuthorizeManager::getNotSingleAuthorizeTypeList() const {
  std::vector<int> types = getAuthorizeTypeList();
  // Unlike the list above, this removes every guest entry, whether or not guest login is open.
  std::erase(types, kAuthorizeTypeGuest);
  return types;
}

// A channel that offers only the guest type needs no authorization.
bool AuthorizeManager::getNeedAuthorize() const { return !getNotSingleAuthorizeTypeList().empty(); }

// This getter and the four after it read the member flags only in the simulation. Otherwise the
// native layer answers, and values given to the matching setters do not show here.
bool AuthorizeManager::getIniting() const {
  return isOpenDebug() ? initing_ : gAppMiddleMgr().app_isAuthorizeIniting();
}

bool AuthorizeManager::getInitSuccess() const {
  return isOpenDebug() ? initSuccess_ : gAppMiddleMgr().app_isAuthorizeInitSuccess();
}

bool AuthorizeManager::getLogining() const {
  return isOpenDebug() ? logining_ : gAppMiddleMgr().app_isAuthorizeLogining();
}

bool AuthorizeManager::getLoginSuccess() const {
  return isOpenDebug() ? loginSuccess_ : gAppMiddleMgr().app_isAuthorizeLoginSuccess();
}

bool AuthorizeManager::getWaitLogin() const {
  return isOpenDebug() ? waitLogin_ : gAppMiddleMgr().app_isWaitAuthorizeLogin();
}

std::string AuthorizeManager::getNickname() const { return gAppMiddleMgr().app_getChannelNickname(); }

std::string AuthorizeManager::getHeadUrl() const { return gAppMiddleMgr().app_getChannelHeadUrl(); }

bool AuthorizeManager::getLaunchFromCenter() const { return gAppMiddleMgr().customized_isLaunchFromCenter(); }

bool AuthorizeManager::getYoukeOpen() const {
  OnlineParamManager* params = gParamsManager();
  // Without a parameter manager guest login counts as open.
  return params ? params->getBoolValueWithVersionCode(kConfigAuthorizeYoukeOpen) : true;
}

int AuthorizeManager::getMuteStatus() const { return gAppMiddleMgr().app_getMuteStatus(); }

int AuthorizeManager::getLastSuccessType() const {
  // A stored type is used only if it parses and is still offered: a stored 3 with {0, 5} on offer
  // falls through to the default. If the default does not parse either, the guest type is
  // returned.
  if (const auto stored = typeOf(getValue(kAuthorizeType)); stored && contains(getAuthorizeTypeList(), *stored)) {
    return *stored;
  }
  return typeOf(StateFileConfig::defaultValue(kAuthorizeType)).value_or(kAuthorizeTypeGuest);
}

void AuthorizeManager::setLastSuccessType(std::optional<int> type) {
  setValue(kAuthorizeType, type ? pf::Table(*type) : pf::Table());
}

void AuthorizeManager::authorizeLoginWithType(int type) {
  if (!isOpenDebug()) {
    gAppMiddleMgr().app_authorizeLoginWithType(type);
    return;
  }
  // The type is stored first because the simulation has no parameter for it and reads
  // authorizeType_ when it reports.
  authorizeType_ = type;
  debugLogin();
}

bool AuthorizeManager::authorizeDidEnterScene(int type) {
  if (!isOpenDebug()) return gAppMiddleMgr().app_authorizeDidEnterScene(type);
  if (didAutoAuthorize_) return false;
  // Set before the type is settled, so a call that finds no single type also uses up the automatic
  // attempt. setDidAutoAuthorize(false) allows another.
  didAutoAuthorize_ = true;
  const std::vector<int> types = getNotSingleAuthorizeTypeList();
  // A type below 1 names no channel type, so one is picked only when there is no choice: {0, 4}
  // gives 4, while {0, 4, 5} starts nothing.
  if (type < 1) {
    if (types.size() != 1) return false;
    type = types.front();
  }
  authorizeType_ = type;
  debugLogin();
  return true;
}

bool AuthorizeManager::showLogin() {
  if (!isOpenDebug()) return gAppMiddleMgr().app_showLogin();
  if (!getNeedAuthorize()) return false;
  // The scene change is left to the scheduler rather than made inside this call, so true means it
  // is scheduled, not that the scene has been entered.
  scheduler().scheduleOnce([] { ScreenHost::get().enterScene("AuthorizeScene", pf::Table{{"mode", 0}}); }, 0, this);
  return true;
}

bool AuthorizeManager::showExit() { return gAppMiddleMgr().app_showExit(); }

bool AuthorizeManager::exit() { return gAppMiddleMgr().app_exit(); }

bool AuthorizeManager::openGameCenter() { return gAppMiddleMgr().customized_openGameCenter(); }

void AuthorizeManager::debugInit() {
  initing_ = true;
  scheduler().scheduleOnce([this] {
    initing_ = false;
    initSuccess_ = isOn(getValue(kDebugAuthInitSuccess));
    // If no login was asked for during initialisation, nothing is reported. A waiting one either
    // continues or gets a failure, so it does not stay unanswered.
    if (!waitLogin_) return;
    if (initSuccess_) {
      debugLogin();
    } else {
      authorizeFinished(kAuthorizeFail, withType("初始化失败|", authorizeType_));
    }
  }, seconds(getValue(kDebugAuthInitTime)), this);
}

void AuthorizeManager::debugLogin() {
  // Raised before the early returns: if initialisation is still running, its timer sees this flag
  // and resumes the login.
  waitLogin_ = true;
  if (initing_) return;
  if (!initSuccess_) {
    debugInit();
    return;
  }
  // A second request during a login starts no second timer. The result names authorizeType_ as it
  // is when the timer fires, so the latest type is the one reported.
  if (logining_) return;
  logining_ = true;
  scheduler().scheduleOnce([this] {
    logining_ = false;
    loginSuccess_ = isOn(getValue(kDebugAuthLoginSuccess));
    if (loginSuccess_) {
      authorizeFinished(kAuthorizeSuccess, withType("登录成功|", authorizeType_));
    } else {
      authorizeFinished(kAuthorizeFail, withType("登录失败|", authorizeType_));
    }
  }, seconds(getValue(kDebugAuthLoginTime)), this);
}

void AuthorizeManager::authorizeFinished(int code, const std::string& message) {
  // The flags are settled before the callback, so whoever hears the result finds no login in
  // progress. A success with type 3 sends "app.authorizeFinished|200|登录成功|3".
  waitLogin_ = false;
  initing_ = false;
  logining_ = false;
  if (code == kAuthorizeSuccess) initSuccess_ = true;
  loginSuccess_ = code == kAuthorizeSuccess;
  // The result takes the native layer's road, so the game hears it exactly as on a phone.
  Event_callBack("app.authorizeFinished|" + std::to_string(code) + "|" + message);
}

}  // namespace mj
