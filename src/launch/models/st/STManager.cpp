#include "launch/models/st/STManager.h"

#include <ctime>
#include <memory>

#include "services/utils/NodeHelpers.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/network/LaunchHttpManager.h"
#include "launch/network/LaunchRequestBase.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"
#include "platform/engine/Director.h"

namespace mj::launch {
namespace {

std::int64_t storedNumber(const char* key) {
  const pf::Table value = gLaunchMgr().getUserDefaultManager().getValueForKey(key);
  return value.is_number() ? value.get<std::int64_t>() : 0;
}

std::string number(std::int64_t value) { return std::to_string(value); }

}  // namespace

std::string STManager::join(std::initializer_list<Field> fields) {
  std::string label;
  for (const Field& field : fields) {
    if (!label.empty()) label += ";";
    label += field.value_or("nil");
  }
  return label;
}

std::string STManager::network() const { return gLaunchMgr().getAppMiddleManager().getApnTypeName(); }
std::string STManager::carrier() const { return gLaunchMgr().getAppMiddleManager().getOperatorName(); }

std::string STManager::sceneName() {
  pf::ScenePtr scene = pf::Director::getInstance().getRunningScene();
  if (!scene) return "UNKNOWN";
  const std::string name = NodeHelpers::className(*scene);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string STManager::activationDate() {
  std::int64_t time = storedNumber(kLuanchClientActivateTime);
  if (time == 0) {
    time = static_cast<std::int64_t>(std::time(nullptr));
    gLaunchMgr().getUserDefaultManager().setValueForKey(kLuanchClientActivateTime, time);
  }
  return LaunchUtils::dateString(time);
}

pf::Result<bool> STManager::stClientActivate() {
  const pf::Table uuid = gLaunchMgr().getUserDefaultManager().getValueForKey(kLuanchUuid);
  auto& bridge = gLaunchMgr().getAppMiddleManager();
  return addEvent(kClientActivate, join({activationDate(), uuid.is_string() ? uuid.get<std::string>() : uuid.dump(),
                                         network(), bridge.device_getDeviceInfo()}));
}

pf::Result<bool> STManager::stRegengStatusChange(bool forced, std::optional<bool> notSmall, int status,
                                                 const Field& reason) {
  const Field large = notSmall ? Field(flag(*notSmall)) : std::nullopt;
  return addEvent(kRegengStatusChange,
                  join({sceneName(), flag(forced), large, number(status), reason, network(), carrier()}));
}

pf::Result<bool> STManager::stRegengAlertStatusChange(bool forced, int status) {
  return addEvent(kRegengAlertStatusChange, join({sceneName(), flag(forced), number(status)}));
}

pf::Result<bool> STManager::stRegengAlertOnClicked(bool forced, int status, const Field& buttonTitle) {
  return addEvent(kRegengAlertOnClicked, join({sceneName(), flag(forced), number(status), buttonTitle}));
}

pf::Result<bool> STManager::stUpdateStatusChange(bool forced, bool silent, int status, const Field& message) {
  return addEvent(kUpdateStatusChange, join({sceneName(), flag(forced), flag(silent), number(status), message,
                                             network(), carrier()}));
}

pf::Result<bool> STManager::stUpdateAlertStatusChange(bool forced, bool silent, int status) {
  return addEvent(kUpdateAlertStatusChange, join({sceneName(), flag(forced), flag(silent), number(status)}));
}

pf::Result<bool> STManager::stUpdateAlertOnClicked(bool forced, bool silent, int downloadStatus,
                                                   const Field& buttonTitle) {
  return addEvent(kUpdateAlertOnClicked,
                  join({sceneName(), flag(forced), flag(silent), number(downloadStatus), buttonTitle}));
}

pf::Result<bool> STManager::stRegengCheck(int result, bool forced) {
  return addEvent(kRegengCheck, join({"1", sceneName(), number(result), network(), flag(forced)}));
}

pf::Result<bool> STManager::stUpdateCheck(int checkType, std::optional<int> result, bool forced, bool silent,
                                          bool downloaded) {
  const Field resultText = result ? Field(number(*result)) : std::nullopt;
  return addEvent(kUpdateCheck, join({number(checkType), sceneName(), resultText, network(), flag(forced),
                                      flag(silent), flag(downloaded)}));
}

pf::Result<bool> STManager::addEvent(int id, const std::string& label) {
  auto& store = gLaunchMgr().getUserDefaultManager();
  const std::int64_t seq = (storedNumber(kLuanchStnumber) + 1) % kSeqModulo;
  store.setValueForKey(kLuanchStnumber, seq);
  auto& bridge = gLaunchMgr().getAppMiddleManager();
  const pf::Table event = {{"id", id},
                           {"time", static_cast<std::int64_t>(std::time(nullptr))},
                           {"label", "-1;" + label},
                           {"seq", seq}};
  const pf::Table message = {{"uid", storedNumber(kLuanchUid)},
                             {"ver", bridge.getVersion()},
                             {"chn", bridge.device_getChannelId()},
                             {"udid", bridge.device_getUDID()},
                             {"events", pf::Table::array({event})}};
  auto request = std::make_shared<LaunchRequestBase>(message, nullptr, "launch_client_event");
  return gLaunchMgr().getHttpManager().sendLogServer(request);
}

}  // namespace mj::launch
