#include "services/utils/OnlineParamManager.h"

#include <cmath>

#include "services/configs/UmengConfig.h"
#include "services/launcher/AppToLaunch.h"
#include "services/network/BuildConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/LogText.h"
#include "services/utils/MsgManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "platform/base/Json.h"
#include "platform/net/HttpRequest.h"

namespace mj {

namespace {

OnlineParamManager*& boundManager() {
  static OnlineParamManager* manager = nullptr;
  return manager;
}

bool truthy(const pf::Table& value) { return !value.is_null() && !(value.is_boolean() && !value.get<bool>()); }

// A fetched value as text; values that are neither text, number nor truth value count as absent.
std::optional<std::string> fetchedText(const pf::Table& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean() || value.is_number()) return valueText(value);
  return std::nullopt;
}

}  // namespace

OnlineParamManager* gParamsManager() { return boundManager(); }
OnlineParamManager* gOnlineParamMgr() { return boundManager(); }
void bindOnlineParamManager(OnlineParamManager* manager) { boundManager() = manager; }

OnlineParamManager::OnlineParamManager() = default;

OnlineParamManager::~OnlineParamManager() {
  if (boundManager() == this) boundManager() = nullptr;
}

void OnlineParamManager::init() {
  bindOnlineParamManager(this);
  initGameState();
  const pf::Table storedTime = state_->value("time", pf::Table());
  const std::int64_t time = storedTime.is_number() ? storedTime.get<std::int64_t>() : 0;
  // The launcher may have fetched newer parameters a moment ago.
  if (auto launched = AppToLaunch::getOnlineParam(time); launched && launched->params.is_object()) {
    saveParams(launched->time, launched->params);
  } else {
    requestOnlineConfig(time);
  }
}

void OnlineParamManager::initGameState() {
  const std::string path = gAppMiddleMgr().device_getUserDataSavePath() + kOnlineConfigFileName;
  gameState_ = GameState::create(StateFileConfig::kDataXXTEAKey(), path, StateFileConfig::kDataSecretKey());
  // The stored parameters are a map; anything else is damage, kept aside before it is replaced.
  gameState_->setValuesCheck([](const pf::Table& values) { return values.is_object(); });
  auto loaded = gameState_->load();
  const bool empty = !loaded || !loaded->is_object();
  state_ = std::make_shared<pf::Table>(empty ? pf::Table::object() : std::move(*loaded));
  if (empty) gameState_->delaySave(state_, kStateFileSaveDelay);
  initParams();
}

void OnlineParamManager::saveParams(std::int64_t time, const pf::Table& params) {
  (*state_)["time"] = time;
  (*state_)["params"] = params;
  initParams();
  gameState_->delaySave(state_, kStateFileSaveDelay);
  AppToLaunch::setValueForKey(kLuanchOnlineTime, time);
}

void OnlineParamManager::initParams() {
  const pf::Table params = state_->value("params", pf::Table());
  paramsMap_ = params.is_object() ? params : pf::Table::object();
  tmpValueMap_.clear();
  tmpNormalValueMap_.clear();
  tmpBoolValueMap_.clear();
  tmpVersionBoolValueMap_.clear();
}

std::string OnlineParamManager::getValue(const std::string& key) {
  if (auto cached = tmpValueMap_.find(key); cached != tmpValueMap_.end()) return cached->second;
  std::string value = kNull;
  if (auto entry = paramsMap_.find(key); entry != paramsMap_.end()) {
    value = getValueWithChannelId(*entry, gAppMiddleMgr().device_getChannelId()).value_or(kNull);
  }
  tmpValueMap_[key] = value;
  return value;
}

std::optional<pf::Table> OnlineParamManager::getTestValue(const std::string& key) const {
  if constexpr (kIsRelease) return std::nullopt;
  if (mj::getValue(kOpenTestConfig) != true) return std::nullopt;
  const pf::Table testConfig = mj::getValue(kTestConfig);
  if (!testConfig.is_object() || !testConfig.contains(key)) return std::nullopt;
  return testConfig.at(key);
}

pf::Table OnlineParamManager::defaultValue(const std::string& key) const {
  const pf::Table& defaults = ConfigDefaultValueMap();
  auto it = defaults.find(key);
  return it == defaults.end() ? pf::Table() : *it;
}

std::string OnlineParamManager::nativeValue(const std::string& key) const {
  return gAppMiddleMgr().config_getStringForKey(key, kNull);
}

pf::Table OnlineParamManager::getNormalValue(const std::string& key) {
  if (auto test = getTestValue(key)) return *test;
  if (auto cached = tmpNormalValueMap_.find(key); cached != tmpNormalValueMap_.end()) {
    return cached->second == kNull ? defaultValue(key) : pf::Table(cached->second);
  }
  std::string value = getValue(key);
  if (value == kNull) value = nativeValue(key);
  tmpNormalValueMap_[key] = value;
  return value == kNull ? defaultValue(key) : pf::Table(value);
}

std::string OnlineParamManager::getNormalText(const std::string& key) {
  const pf::Table value = getNormalValue(key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

bool OnlineParamManager::getBoolValue(const std::string& key) {
  if (auto test = getTestValue(key)) return boolWithString(*test);
  if (auto cached = tmpBoolValueMap_.find(key); cached != tmpBoolValueMap_.end()) {
    return cached->second.value_or(truthy(defaultValue(key)));
  }
  std::string value = getValue(key);
  if (value == kNull) value = nativeValue(key);
  std::optional<bool> answer;
  if (value != kNull) answer = boolWithString(value);
  tmpBoolValueMap_[key] = answer;
  return answer.value_or(truthy(defaultValue(key)));
}

bool OnlineParamManager::getBoolValueWithVersionCode(const std::string& key) {
  if (auto test = getTestValue(key)) return boolWithString(*test);
  if (auto cached = tmpVersionBoolValueMap_.find(key); cached != tmpVersionBoolValueMap_.end()) {
    return cached->second.value_or(truthy(defaultValue(key)));
  }
  std::optional<bool> answer;
  if (std::string versions = getValue(key); versions != kNull) {
    // A fetched list that does not name this version is off, whatever the package and default say.
    answer = isContainValue(versions, std::to_string(gAppMiddleMgr().device_getVersionCode()));
  } else if (std::string native = nativeValue(key); native != kNull) {
    answer = boolWithString(native);
  }
  tmpVersionBoolValueMap_[key] = answer;
  return answer.value_or(truthy(defaultValue(key)));
}

bool OnlineParamManager::boolWithString(const pf::Table& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() == 1;
  if (!value.is_string()) return false;
  const auto& s = value.get_ref<const std::string&>();
  return s == "true" || s == "t" || s == "True" || s == "T" || s == "TRUE" || s == "1";
}

std::optional<std::string> OnlineParamManager::getValueWithChannelId(const pf::Table& entry, int channelId) {
  if (!entry.is_object()) {
    print_app("ERROR:OnlineParamManager:getValueWithChannelId %s", "entry is not a map: " + entry.dump());
    return std::nullopt;
  }
  const std::string channel = std::to_string(channelId);
  std::optional<std::string> fallback;
  for (const auto& [list, value] : entry.items()) {
    if (list == "0") {
      fallback = fetchedText(value);
    } else if (isContainValue(list, channel)) {
      return fetchedText(value);
    }
  }
  return fallback;
}

bool OnlineParamManager::isContainValue(const std::optional<std::string>& list, const std::string& item) {
  if (!list || list->empty()) return false;
  if (*list == "0") return true;
  if (*list == "-1") return false;
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t comma; (comma = list->find(',', start)) != std::string::npos; start = comma + 1) {
    parts.push_back(list->substr(start, comma - start));
  }
  parts.push_back(list->substr(start));
  if (parts.front() == "-1") {
    // "-1" followed by ids: every item except these.
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (parts[i] == item) return false;
    }
    return true;
  }
  for (const auto& part : parts) {
    if (part == item) return true;
  }
  return false;
}

std::string OnlineParamManager::getOSPlatformType() {
  if (osPlatformType_.empty()) osPlatformType_ = gAppMiddleMgr().getPlatform() == kPlatformAndroid ? "1" : "2";
  return osPlatformType_;
}

bool OnlineParamManager::requestOnlineConfig(std::int64_t time) {
  print_app("----> OnlineParamManager:requestOnlineConfig");
  const BuildConfig& settings = buildConfig();
  if (settings.OnlineParamHost.empty()) {
    print_app("OnlineParamManager:requestOnlineConfig no parameter server in the server settings, nothing asked");
    return false;
  }
  const std::string url = "http://" + settings.OnlineParamHost + ":" + std::to_string(settings.OnlineParamPort) +
                          "/client_parameter?type=" + getOSPlatformType() + "&time=" + std::to_string(time);
  print_app(url.c_str());
  std::weak_ptr<bool> alive = alive_;
  auto request = pf::HttpRequest::create(
      pf::HttpRequest::Method::Get, url, [this, alive](const std::shared_ptr<pf::HttpRequest>& done) {
        if (alive.expired()) return;
        const long status = done->getStatusCode();
        if (done->getReadyState() != pf::HttpRequest::kDone || status < 200 || status > 206) {
          print_app("Error:statusCode %ld %d", status, done->getReadyState());
          return;
        }
        print_app("在线参数response:%s", cutLogText(done->getResponseData(), 1024));
        responseOnlineConfig(pf::parseJson(done->getResponseData(), "online parameters answer"));
      });
  request->setRequestHeader("Content-type", "Content-Type=application/x-www-form-urlencoded");
  request->setTimeout(15);
  request->send();
  return true;
}

void OnlineParamManager::responseOnlineConfig(const std::optional<pf::Table>& answer) {
  print_app("<---- OnlineParamManager:responseOnlineConfig");
  if (!answer || !answer->is_object()) return;
  const pf::Table& code = answer->value("code", pf::Table());
  const pf::Table& time = answer->value("time", pf::Table());
  pf::Table params = answer->value("params", pf::Table());
  if (params.is_null()) params = pf::Table::object();
  if (!code.is_number() || code.get<double>() != 200 || !time.is_number()) return;
  if (!params.is_object()) {
    print_app("ERROR:OnlineParamManager:responseOnlineConfig params is not a map");
    return;
  }
  saveParams(static_cast<std::int64_t>(std::floor(time.get<double>())), params);
  print_app("~~~~> OnlineParamManager:responseOnlineConfig 广播已收到请求［在线参数］的回复");
  sendMsg("e_response_online_config", pf::Table{{"code", 200}});
}

}  // namespace mj
