/*
 * Asks the version server for the game's online parameters and keeps the outcome in memory.
 * start() reads the stored time, requestOnlineConfig() sends it, and responseOnlineConfig() turns
 * the reply into params_ and time_. A missing host, a failed request and a body that is not a map
 * go to that same function as an empty answer. Whether time_ is set decides whether getParams()
 * returns anything.
 */
#include "launch/utils/LaunchOnlineParamManager.h"

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchSettings.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"

namespace mj::launch {

void LaunchOnlineParamManager::start() {
  // With nothing stored, the store's built-in default 0 comes back, so a first launch asks with
  // time=0. A stored value that is not a number is also sent as 0.
  const pf::Table stored = gLaunchMgr().getUserDefaultManager().getValueForKey(kLuanchOnlineTime);
  requestOnlineConfig(stored.is_number() ? std::optional<std::int64_t>(stored.get<std::int64_t>()) : std::nullopt);
}

bool LaunchOnlineParamManager::requestOnlineConfig(std::optional<std::int64_t> time) {
  const std::int64_t sent = time.value_or(0);
  const LaunchSettings& s = launchSettings();
  if (s.versionServiceHost.empty()) {
    print_launch("no version server named: the online parameters are not asked for");
    responseOnlineConfig(std::nullopt);
    return false;
  }
  const std::string url = "http://" + s.versionServiceHost + ":" + std::to_string(s.versionServicePort) +
                          "/client_parameter?type=" + LaunchUtils::urlEncode(getOSPlatformType()) +
                          "&time=" + std::to_string(sent);
  LaunchUtils::createHTTPRequest(
      [this, sent, alive = std::weak_ptr<int>(alive_)](const std::shared_ptr<pf::HttpRequest>& request) {
        // The request can finish after this manager is destroyed. alive_ goes with the manager, so
        // an expired pointer means that `this` must not be touched.
        if (alive.expired()) return;
        if (!LaunchUtils::isReceived(*request)) return responseOnlineConfig(std::nullopt);
        pf::Table answer = LaunchUtils::jsonDecode(request->getResponseData());
        if (!answer.is_object()) return responseOnlineConfig(std::nullopt);
        // responseOnlineConfig() refuses an answer without a time, so the time sent fills the gap:
        // a 200 reply to time=50 that names none is kept with 50.
        if (!answer.contains("time")) answer["time"] = sent;
        responseOnlineConfig(answer);
      },
      url, "GET", {{"Content-type", "Content-Type=application/x-www-form-urlencoded"}});
  return true;
}

void LaunchOnlineParamManager::responseOnlineConfig(const std::optional<pf::Table>& answer) {
  // The earlier outcome is dropped before the new answer is judged, so a refusal leaves
  // getParams() empty instead of returning older parameters.
  params_ = nullptr;
  time_.reset();
  if (!answer || !answer->is_object()) {
    print_launch("online parameters refused: no answer, or not a map");
    return;
  }
  const auto code = answer->find("code");
  const auto time = answer->find("time");
  if (code == answer->end() || !code->is_number_integer() || time == answer->end() || !time->is_number()) {
    print_launch("online parameters refused: no whole code or no numeric time");
    return;
  }
  if (*code == 200) {
    const auto params = answer->find("params");
    params_ = params != answer->end() && params->is_object() ? *params : pf::Table::object();
    time_ = time->get<std::int64_t>();
  } else if (*code == 201) {
    // params_ stays null here, so getParams() returns a null table paired with the time, which
    // callers must tell apart from no result.
    time_ = time->get<std::int64_t>();
  }
}

std::optional<std::pair<pf::Table, std::int64_t>> LaunchOnlineParamManager::getParams() const {
  if (!time_) return std::nullopt;
  return std::make_pair(params_, *time_);
}

void LaunchOnlineParamManager::saveParams(std::int64_t time, const pf::Table& params) {
  params_ = params;
  time_ = time;
  gLaunchMgr().getUserDefaultManager().setValueForKey(kLuanchOnlineTime, time);
}

// Only Android builds report "1"; this build is never one.
std::string LaunchOnlineParamManager::getOSPlatformType() {
  if (osPlatformType_.empty()) osPlatformType_ = "2";
  return osPlatformType_;
}

}  // namespace mj::launch
