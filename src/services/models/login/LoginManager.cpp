#include "services/models/login/LoginManager.h"

#include <limits>
#include <set>

#include "services/ManagerRegistry.h"
#include "services/TableEngineHost.h"
#include "services/configs/EventConfig.h"
#include "services/launcher/AppToLaunch.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserManager.h"
#include "services/models/vip/VipManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/HttpClient.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/request/user/UserRequests.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DeviceFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "services/configs/VersionConfig.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

void rememberErrorMsg(const pf::Table& answer) {
  kNetworkErrorMsg = answer.contains("errorMsg")
                         ? std::optional<std::string>(pf::TableReader::fieldOr(answer, "errorMsg", ""))
                         : std::nullopt;
}

// The stored account's uid; none for a missing uid or 0 (the initial local data).
std::optional<std::int64_t> storedUid() {
  const std::int64_t uid = pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0});
  return uid != 0 ? std::optional<std::int64_t>(uid) : std::nullopt;
}

// The player's data requests carry the uid as an int: a uid past it, or none above 0, would ask for
// another player's records or nobody's. Such a uid is refused, with a line, and the login fails.
bool isHeldUid(const pf::Table& uid) {
  const bool held = uid.is_number_integer() && uid.get<std::int64_t>() > 0 &&
                    (uid.is_number_unsigned() ? uid.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                              : uid.get<std::int64_t>() <= std::numeric_limits<int>::max());
  if (!held) {
    print_app("ERROR LoginManager: the uid %s is refused: the client holds uids from 1 to %d", uid.dump(),
              std::numeric_limits<int>::max());
  }
  return held;
}

// Native ids that name no device, and the ids of an old release that named one id for many.
const std::set<std::string> kEmptyDeviceIds = {"", "qymj_", "qymj_null", "cmpay_", "cmpay_null"};
const std::set<std::string> kSharedDeviceIds = {"qymj010005_", "qymj010005_0",
                                                "qymj010005_ffffffff-e776-3000-ffff-ffffe7763000"};

}  // namespace

LoginManager::~LoginManager() { scheduler().unscheduleAllForTarget(this); }

pf::Scheduler& LoginManager::scheduler() { return pf::Director::getInstance().getScheduler(); }

void LoginManager::init() {
  ManagerBase::init();
  isLogin_ = isLogining_ = isLoginHTTP_ = connectEntrying_ = false;
  maxReconnectCount_ = reconnectCount_ = 0;
  timeoutHandle_.cancel();
  delayConnectHandle_.cancel();
  lastLoginTime_.reset();
}

std::optional<std::string> LoginManager::getUUID_() const {
  std::string id = gAppMiddleMgr().device_getUUID();
  if (kEmptyDeviceIds.count(id)) {
    id = "qymj010005_" + getOpenUDID();
  } else if (kSharedDeviceIds.count(id)) {
    id = "qymj20151130_" + getOpenUDID();
  }
  if (!kIsRelease) {
    const std::string test = pf::TableReader::fieldOr(VKData(), kTestUuid, "");
    if (!test.empty()) id = test;
  }
  // A channel that must log in first withholds the device id until its login succeeded.
  auto channel = gMgr().getAuthorizeManager();
  if (channel->getNeedAuthorize() && !channel->getLoginSuccess()) return std::nullopt;
  return id;
}

bool LoginManager::isRegistered_() const {
  if (!storedUid()) return false;
  const std::optional<std::string> uuid = getUUID_();
  return !uuid || *uuid == pf::TableReader::fieldOr(VKData(), kUuid, "");
}

pf::Table LoginManager::deviceFields() const {
  AppMiddleManager& bridge = gAppMiddleMgr();
  pf::Table fields = {
      {"version", bridge.getVersion()},
      {"device", bridge.device_getDeviceName()},
      {"sysVer", bridge.device_getDeviceInfo()},
      {"channel", bridge.device_getChannelId()},
      {"apn", bridge.device_getApnType()},
      {"operator", bridge.device_getOperator()},
      {"platform", bridge.getPlatform() == kPlatformAndroid ? "1" : "2"},
      {"udid", bridge.device_getUDID()},
      {"appVerison", kAppVersion},
  };
  if (const auto uuid = getUUID_()) fields["uuid"] = *uuid;
  return fields;
}

SendResult LoginManager::quickLoginRegister() {
  if (isRegistered_()) return requestLogin(*storedUid(), pf::TableReader::fieldOr(VKData(), kPassword, ""), true);
  return requestRegister();
}

SendResult LoginManager::sendHttp(const std::shared_ptr<RequestBase>& request) {
  isLogining_ = true;
  SendResult result = gHttpClient().sendLoginServer(request);
  if (!result) isLogining_ = false;
  return result;
}

SendResult LoginManager::requestRegister() {
  print_manager("LoginManager:requestRegister");
  const pf::Table fields = deviceFields();
  auto request = std::make_shared<RequestRegister>(fields, [this](RequestBase& done) { responseRegiser(done); });
  if (fields.contains("uuid")) request->context()["uuid"] = fields["uuid"];
  return sendHttp(request);
}

SendResult LoginManager::requestLogin(std::int64_t uid, const std::string& password, bool enableRegistered) {
  print_manager("LoginManager:requestLogin uid:%lld", static_cast<long long>(uid));
  pf::Table fields = deviceFields();
  fields["uid"] = uid;
  fields["password"] = password;
  auto request = std::make_shared<RequestLogin>(fields, [this](RequestBase& done) { responseLogin(done); });
  request->context()["uid"] = uid;
  request->context()["password"] = password;
  request->context()["enableRegistered"] = enableRegistered;
  return sendHttp(request);
}

void LoginManager::switchAccount(std::int64_t uid, const std::string& password) {
  requestLogin(uid, password, false);
}

void LoginManager::responseRegiser(RequestBase& request) {
  const pf::Table answer = request.getResponseTable();
  const int code = request.getCode();
  print_manager("LoginManager:responseRegiser code:%d", code);
  const bool accepted = code == NetCode::OK || code == NetCode::USR::ALREADY_REGISTER;
  if (!accepted || pf::TableReader::fieldOr(answer, "ip", "").empty() || !isHeldUid(answer.value("uid", pf::Table()))) {
    rememberErrorMsg(answer);
    isLogining_ = isLogin_ = isLoginHTTP_ = false;
    onHttpFailed(code, true);
    return;
  }
  const pf::Table& context = request.context();
  const auto uuid = context.contains("uuid") ? std::optional<std::string>(context["uuid"].get<std::string>())
                                             : std::nullopt;
  onRegisterSucceeded(answer, code, uuid);
}

void LoginManager::onRegisterSucceeded(const pf::Table& answer, int code, const std::optional<std::string>& uuid) {
  pf::Table& data = VKData();
  data[kUid] = answer.value("uid", pf::Table());
  data[kPassword] = answer.value("password", pf::Table());
  LocalStore::put(data, kUuid, uuid ? pf::Table(*uuid) : pf::Table());
  storeGate(answer);
  data[std::string(kIsNeedNewbiePackage) + std::to_string(pf::TableReader::fieldOr(data, kUid, std::int64_t{0}))] =
      true;
  data.erase(kTitleId);
  setTodayValue("isReturnPayOrderResult", false);
  if (code == NetCode::OK) clearUserCache();
  finishHttpLogin();
  data[kIsForceOut] = false;
  lastLoginTime_ = pf::TableReader::fieldAs<std::int64_t>(answer, "sysTime");
  data[kOriginalPwd] = code != NetCode::OK;
  sendMsg("didResponseRegiser", pf::Table{{"code", code}, {"data", answer}});
}

void LoginManager::responseLogin(RequestBase& request) {
  const pf::Table answer = request.getResponseTable();
  const int code = request.getCode();
  const pf::Table& context = request.context();
  const std::int64_t uid = context["uid"].get<std::int64_t>();
  const std::string password = context["password"].get<std::string>();
  const bool enableRegistered = context["enableRegistered"].get<bool>();
  print_manager("LoginManager:responseLogin code:%d", code);
  if (code == NetCode::OK && !pf::TableReader::fieldOr(answer, "ip", "").empty()) {
    if (isHeldUid(uid)) {
      onLoginSucceeded(answer, uid, password);
      return;
    }
    isLogining_ = false;
    onHttpFailed(code, enableRegistered);
    return;
  }
  rememberErrorMsg(answer);
  isLogining_ = false;
  if (code == NetCode::USR::LOGIN_PASSWORD_ERROR && enableRegistered) {
    keepRefusedAccount(uid, password);
    requestRegister();
    return;
  }
  onHttpFailed(code, enableRegistered);
}

// The registration that follows a refused quick login overwrites the stored account: the refused
// one is kept aside, so that no account this device held is lost.
void LoginManager::keepRefusedAccount(std::int64_t uid, const std::string& password) {
  pf::Table& refused = VKData()[kRefusedAccounts];
  if (!refused.is_array()) refused = pf::Table::array();
  pf::Table kept = pf::Table::array();
  for (const auto& account : refused) {
    if (account.value("uid", pf::Table()) != uid) kept.push_back(account);
  }
  kept.push_back({{"uid", uid}, {"password", password}});
  refused = std::move(kept);
  saveVKDataLater();
}

void LoginManager::onLoginSucceeded(const pf::Table& answer, std::int64_t uid, const std::string& password) {
  if (storedUid() != uid) clearUserCache();
  pf::Table& data = VKData();
  data[kUid] = uid;
  data[kPassword] = password;
  storeGate(answer);
  gMgr().getPackageManager()->setStorageInfo(pf::Table::array());
  finishHttpLogin();
  data[kIsForceOut] = false;
  lastLoginTime_ = pf::TableReader::fieldAs<std::int64_t>(answer, "sysTime");
  sendMsg("didResponseLogin", pf::Table{{"code", NetCode::OK}, {"data", answer}});
}

void LoginManager::onHttpFailed(int code, bool needDisconnect) {
  if (code == NetCode::USR::FORCE_OUT) {
    VKData()[kIsForceOut] = true;
    saveVKDataLater();
  }
  sendMsg(EVENT_HTTP_REQUEST_FAIL, pf::Table{{"code", code}, {"needDisconnect", needDisconnect}});
}

void LoginManager::storeGate(const pf::Table& answer) {
  pf::Table& data = VKData();
  const auto registerTime = pf::TableReader::fieldAs<std::int64_t>(answer, "registerTime");
  if (registerTime && *registerTime > 0) data[kAkRegisterTime] = *registerTime;
  data[kIp] = answer.value("ip", pf::Table());
  data[kPort] = answer.value("port", pf::Table());
  data[kToken] = answer.value("token", pf::Table());
  data[kIsGuest] = answer.value("isGuest", pf::Table());
  BuildConfig& config = buildConfig();
  config.GameHttpIp = pf::TableReader::fieldOr(answer, "ip", "");
  config.GameHttpPort = static_cast<int>(pf::TableReader::fieldAs<std::int64_t>(answer, "http").value_or(0));
  AppToLaunch::setValueForKey(kLuanchUid, pf::TableReader::field(VKData(), kUid));
  AppToLaunch::setValueForKey(kLuanchUuid, pf::TableReader::field(VKData(), kUuid));
}

void LoginManager::finishHttpLogin() {
  saveVKDataLater();
  isLoginHTTP_ = true;
  gMgr().getUserManager()->setOldLevel(std::nullopt);
  connectGateServer_(pf::TableReader::fieldOr(VKData(), kIp, ""),
                     static_cast<int>(pf::TableReader::fieldOr(VKData(), kPort, std::int64_t{0})));
  gAppMiddleMgr().app_setUid(storedUid());
  TableEngineHost::get().didLogin();
}

void LoginManager::clearUserCache() {
  print_manager("LoginManager:clearUserCache");
  ManagerRegistry& managers = gMgr();
  managers.getActivityManager()->clearOldLocalData();
  managers.getBagManager()->clearOldLocalData();
  managers.getMessageManager()->clearOldLocalData();
  managers.getVipManager()->clearOldLocalData();
  managers.getArenaManager()->clearArenaLevelData();
  managers.getPackageManager()->clearLocalData();
  managers.getReliefManager()->clearLocalData();
  VKData()["kIsGuidedSecondWeekSign"] = false;
  VKData()["guestGetFristDayHongBaoSign"] = false;
}

bool LoginManager::connectGateServer_(const std::string& ip, int port) {
  maxReconnectCount_ = kMaxReconnectCount;
  gSocketClient().close(true);
  isLogin_ = false;
  isLogining_ = true;
  delayConnectHandle_.cancel();
  connectGate(ip, port);
  return true;
}

// The channel refuses a connect less than a second after the previous one: one retry follows.
void LoginManager::connectGate(const std::string& ip, int port) {
  print_manager("LoginManager:connectGateServer_ %s:%d", ip, port);
  if (gSocketClient().connect(ip, port, [this] { onGateConnected(); })) return;
  delayConnectHandle_ = pf::Timer::scheduleOnce(
      scheduler(),
      [this, ip, port] {
        if (!gSocketClient().connect(ip, port, [this] { onGateConnected(); })) {
          print_manager("LoginManager:connectGateServer_ refused again");
        }
      },
      kConnectRetryDelay, this);
}

void LoginManager::onGateConnected() {
  delayConnectHandle_.cancel();
  requestConnectEntry();
  initReconnect();
}

SendResult LoginManager::requestConnectEntry() {
  pf::Table fields = {{"uid", pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0})},
                      {"token", pf::TableReader::fieldOr(VKData(), kToken, "")}};
  auto request = std::make_shared<RequestConnectEntry>(std::move(fields),
                                                       [this](RequestBase& done) { responseConnectEntry(done); });
  isLogining_ = connectEntrying_ = true;
  SendResult result = gSocketClient().sendGameServer(request);
  if (!result) isLogining_ = connectEntrying_ = false;
  return result;
}

void LoginManager::responseConnectEntry(RequestBase& request) {
  connectEntrying_ = false;
  const int code = request.getCode();
  print_manager("LoginManager:responseConnectEntry code:%d", code);
  if (code == NetCode::OK) {
    isLogin_ = true;
    isLogining_ = false;
    gMgr().getUserManager()->requestSelfInfo();
    gSocketClient().startSendHeadbeat();
  } else {
    isLogin_ = isLogining_ = false;
  }
  sendMsg("responseSocketEntry", pf::Table{{"code", code}, {"data", request.getResponseTable()}});
}

bool LoginManager::loginAgain(bool force) {
  if (!force && isLogining_) return false;
  if (isLoginHTTP_) {
    return connectGateServer_(pf::TableReader::fieldOr(VKData(), kIp, ""),
                              static_cast<int>(pf::TableReader::fieldOr(VKData(), kPort, std::int64_t{0})));
  }
  return quickLoginRegister().ok;
}

SendResult LoginManager::autoLoginAgain() {
  if (isLogining_) return {false, {}};
  if (maxReconnectCount_ <= reconnectCount_) {
    const bool hadBudget = maxReconnectCount_ > 0;
    initReconnect();
    return {false, hadBudget ? kReconnectLimitText : kNotReconnectText};
  }
  if (!loginAgain(false)) return {true, {}};
  // A gate that took the connect at once has reset the reconnect state (budget 0) already: that
  // attempt has its socket, so it is neither counted nor timed.
  if (maxReconnectCount_ == 0) return {true, {}};
  ++reconnectCount_;
  if (!timeoutHandle_.isActive()) {
    timeoutHandle_ = pf::Timer::scheduleOnce(
        scheduler(),
        [this] {
          initReconnect();
          sendMsg(EVENT_RECONNECT_TIMEOUT);
        },
        kReconnectTimeout, this);
  }
  return {true, {}};
}

void LoginManager::initReconnect() {
  reconnectCount_ = 0;
  maxReconnectCount_ = 0;
  timeoutHandle_.cancel();
}

void LoginManager::closeConnect() {
  isLogin_ = isLogining_ = false;
  gSocketClient().close(true);
}

void LoginManager::didDisconnectedSocket() {
  isLogining_ = isLogin_ = false;
  if (!connectEntrying_) return;
  // The gate or the token may be stale: a new HTTP login replaces them.
  connectEntrying_ = false;
  quickLoginRegister();
}

void LoginManager::didDisconnectedHttp() { isLoginHTTP_ = isLogining_ = isLogin_ = false; }

std::optional<std::int64_t> LoginManager::getRegisterTime() const {
  return pf::TableReader::fieldAs<std::int64_t>(VKData(), kAkRegisterTime);
}

int LoginManager::getDaysOfRegisterAfter() const {
  const auto registered = getRegisterTime();
  if (!registered) return 1;
  return static_cast<int>(VKTime::getDeltaDay(VKTime::GetCurrentTime(), *registered)) + 1;
}

}  // namespace mj
