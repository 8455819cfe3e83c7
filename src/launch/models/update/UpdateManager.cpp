#include "launch/models/update/UpdateManager.h"

#include <algorithm>

#include "launch/LaunchMain.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchSettings.h"
#include "launch/models/st/STManager.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"

namespace mj::launch {
namespace {

LaunchAppMiddleManager& bridge() { return gLaunchMgr().getAppMiddleManager(); }

}  // namespace

void UpdateManager::init() {
  LaunchManagerBase::init();
  checkStatus_ = CheckUpdateResult::NONE;
  downloadStatus_ = DownloadStatus::NONE;
  progress_ = 0;
}

void UpdateManager::initEventListener() {
  regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
    changeDownloadStatus(DownloadStatus::START, "e_did_download_start", p.data);
  }, "e_middle_did_download_start");
  regLaunchMsg(this, [this](const std::string&, const BusPayload& p) { onProgress(p.data); },
               "e_middle_did_download_update_progress");
  regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
    changeDownloadStatus(DownloadStatus::PAUSE, "e_did_download_pause", p.data);
  }, "e_middle_did_download_pause");
  // A download that ended with a failing result is a failure: it is never offered for install.
  regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
    const bool ok = p.data.is_object() && pf::TableReader::fieldOr(p.data, "result", 0) == 1;
    if (ok) return changeDownloadStatus(DownloadStatus::FINISH, "e_did_download_finished", p.data);
    changeDownloadStatus(DownloadStatus::FAIL, "e_did_download_fail", p.data, "result");
  }, "e_middle_did_download_finished");
  regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
    const auto msg = p.data.is_object() && p.data.contains("msg") && p.data["msg"].is_string()
                         ? std::optional<std::string>(p.data["msg"].get<std::string>())
                         : std::optional<std::string>();
    changeDownloadStatus(DownloadStatus::FAIL, "e_did_download_fail", p.data, msg);
  }, "e_middle_did_download_fail");
}

void UpdateManager::changeDownloadStatus(int status, const std::string& event, const pf::Table& msg,
                                         const std::optional<std::string>& failure) {
  if (status != downloadStatus_) {
    gLaunchMgr().getSTManager().stUpdateStatusChange(forced(), silent(), status,
                                                     status == DownloadStatus::FAIL ? failure : std::nullopt);
  }
  downloadStatus_ = status;
  sendLaunchMsg(event, pf::Table{{"status", status}, {"msg", msg}});
}

// The progress never goes back: a lower value changes the status but is neither kept nor sent. A
// report past 100 % counts as 100 %.
void UpdateManager::onProgress(const pf::Table& msg) {
  const int progress = std::min(msg.is_object() ? pf::TableReader::fieldOr(msg, "progress", 0) : 0, 100);
  if (downloadStatus_ != DownloadStatus::DOWNLOADING) {
    gLaunchMgr().getSTManager().stUpdateStatusChange(forced(), silent(), DownloadStatus::DOWNLOADING, std::nullopt);
  }
  downloadStatus_ = DownloadStatus::DOWNLOADING;
  if (progress <= progress_) return;
  progress_ = progress;
  sendLaunchMsg("e_did_download_update_progress", pf::Table{{"status", DownloadStatus::DOWNLOADING}, {"msg", msg}});
}

std::string UpdateManager::text(const char* key) const {
  if (!data_ || !data_->is_object()) return "";
  const auto it = data_->find(key);
  return it != data_->end() && it->is_string() ? it->get<std::string>() : "";
}

double UpdateManager::getNewAppSize() const {
  if (!data_ || !data_->is_object()) return 0;
  const auto it = data_->find("newAppSize");
  if (it == data_->end()) return 0;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) {
    try {
      return std::stod(it->get<std::string>());
    } catch (const std::exception&) {
    }
  }
  return 0;
}

std::optional<pf::Table> UpdateManager::getNewAppAward() {
  if (award_) return award_;
  const std::string json = text("newAppAward");
  if (json.empty()) return std::nullopt;
  pf::Table list = LaunchUtils::jsonDecode(json);
  if (!list.is_array()) return std::nullopt;
  award_ = list;
  return award_;
}

std::optional<std::string> UpdateManager::getNewAppBanner() const {
  const std::string banner = text("newAppBanner");
  return banner.empty() ? std::nullopt : std::optional(banner);
}

std::optional<std::string> UpdateManager::getNewAppContent() const {
  const std::string content = text("newAppContent");
  return content.empty() ? std::nullopt : std::optional(content);
}

int UpdateManager::getUpdateType() const { return silent() ? 1 : forced() ? 2 : 3; }

void UpdateManager::didGetData(int code, const pf::Table& params) {
  hasAnswer_ = true;
  std::optional<int> result;
  int forceValue = 0, silentValue = 0;
  bool downloaded = false;
  if (code == 200 && params.is_object()) {
    const std::string ver = params.value("newAppVer", std::string()), url = params.value("newAppUrl", std::string());
    forceValue = pf::TableReader::fieldOr(params, "newAppForce", 0);
    silentValue = pf::TableReader::fieldOr(params, "newAppSilence", 0);
    if (ver.empty() || url.empty()) {
      result = CheckUpdateResult::NO_UPDATE;
    } else {
      force_ = forceValue != 0;
      silence_ = forceValue == 0 && silentValue != 0;
      forceValue = *force_, silentValue = *silence_;
      result = LaunchUtils::isNewerVersion(ver, bridge().device_getVersion()) ? CheckUpdateResult::HAS_UPDATE
                                                                             : CheckUpdateResult::NO_UPDATE;
    }
    data_ = params;
    // The award read from an earlier answer goes: this answer may name another package, whose
    // own award the dialog is to show.
    award_.reset();
    checkStatus_ = *result;
    if (hasUpdate()) {
      downloaded = isDownloadFinish();
      if (downloaded) {
        downloadStatus_ = DownloadStatus::FINISH;
        progress_ = 100;
      } else {
        progress_ = bridge().update_getCurProgress();
        if (silent()) startDownload();
      }
    }
  }
  gLaunchMgr().getSTManager().stUpdateCheck(checkType_, result, forceValue != 0, silentValue != 0, downloaded);
}

bool UpdateManager::isNeedShowUpdateAtLaunch() const {
  if (!hasUpdate() || didShowUpdateScene_) return false;
  return !(silent() && !isDownloadFinish());
}

bool UpdateManager::isNeedShowUpdateAtApp() const {
  if (!hasUpdate()) return false;
  if (hideUpdate_) return true;
  return !(silent() && !isDownloadFinish());
}

bool UpdateManager::requestVersion(bool isAuto) {
  checkType_ = isAuto ? CheckUpdateType::AUTO : CheckUpdateType::MANUAL;
  // A package that names no version server has nothing to ask (the check after every login would
  // send to an address without a host): it fails at once, as an unanswered request would.
  if (launchSettings().versionServiceHost.empty()) {
    print_launch("no version server named: the version check is skipped");
    checkStatus_ = CheckUpdateResult::WAIT_UPDATE;
    responseVersion(pf::Table{{"code", 0}}, isAuto);
    return true;
  }
  const auto sent = LaunchUtils::createHTTPRequest(
      [this, isAuto, alive = std::weak_ptr<int>(alive_)](const std::shared_ptr<pf::HttpRequest>& request) {
        if (alive.expired()) return;
        if (!LaunchUtils::isReceived(*request)) return responseVersion(pf::Table{{"code", 0}}, isAuto);
        const pf::Table answer = LaunchUtils::jsonDecode(request->getResponseData());
        const pf::Table delay = gLaunchMgr().getUserDefaultManager().getValueForKey(kDebugGetVersionDuration);
        // Developer builds may hold a decoded answer back; a body that is no JSON is a failure now.
        if (kIsDebug && !answer.is_null() && delay.is_number() && delay.get<double>() > 0) {
          pf::Director::getInstance().getScheduler().scheduleOnce(
              [this, answer, isAuto, alive] {
                if (!alive.expired()) responseVersion(answer, isAuto);
              },
              delay.get<float>());
          return;
        }
        responseVersion(answer, isAuto);
      },
      LaunchMain::versionRequestUrl(), "GET", {{"Content-type", "Content-Type=application/x-www-form-urlencoded"}});
  checkStatus_ = CheckUpdateResult::WAIT_UPDATE;
  // A request that could not be sent never completes: it is a failed answer now.
  if (!sent) responseVersion(pf::Table{{"code", 0}}, isAuto);
  return true;
}

// A manual check never starts a silent download: the silent value is cleared before the answer is
// judged.
void UpdateManager::responseVersion(const std::optional<pf::Table>& answer, bool isAuto) {
  int code = 0;
  try {
    pf::Table params;
    if (answer && answer->is_object()) {
      code = answer->value("code", 0);
      if (answer->contains("params")) params = answer->at("params");
    }
    if (!isAuto && params.is_object()) params["newAppSilence"] = 0;
    didGetData(code, params);
  } catch (const std::exception& error) {
    print_launch(std::string("version answer: ") + error.what());
    code = 0;
    didGetData(0, nullptr);
  }
  bridge().update_setWifiOnlyDownload(false);
  sendLaunchMsg("e_response_check_update", pf::Table{{"isAuto", isAuto}, {"code", code}, {"hasUpdate", hasUpdate()}});
}

std::optional<std::string> UpdateManager::getDownloadedPath() const {
  const std::string url = getNewAppUrl(), md5 = getNewAppMd5();
  if (url.empty() || md5.empty()) return std::nullopt;
  return bridge().update_getDownloadedPath(url, md5);
}

// The log says when the new version's download starts or goes on: the dialog alone would not.
bool UpdateManager::startDownload() {
  bridge().update_setSilenceDownload(silent());
  bridge().update_setWifiOnlyDownload(silent());
  const bool started = bridge().update_download(getNewAppUrl(), getNewAppMd5());
  print_launch("new version " + getNewAppVer() + (started ? ": download started" : ": download not started"));
  return started;
}

void UpdateManager::pauseDownload() { bridge().update_pauseDownload(); }
void UpdateManager::resumeDownload() {
  print_launch("new version " + getNewAppVer() + ": download resumed");
  bridge().update_resumeDownload();
}
bool UpdateManager::install() { return bridge().update_install(); }
bool UpdateManager::isWifi() const { return bridge().device_getApnType() == 1; }
bool UpdateManager::isSupportUpdate() const { return bridge().update_isSupportUpdate(); }

}  // namespace mj::launch
