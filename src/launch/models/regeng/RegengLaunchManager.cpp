#include "launch/models/regeng/RegengLaunchManager.h"

#include "services/utils/Utils.h"

#include <cmath>
#include <cstdio>

#include "services/configs/VersionConfig.h"
#include "services/utils/Utils.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/models/st/STManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchMsgManager.h"

namespace mj::launch {
namespace {

const char* eventOf(int status) {
  switch (status) {
    case RegengStatus::DOWNLOADING: return "e_regeng_status_downloading";
    case RegengStatus::COMPLETE: return "e_regeng_status_complete";
    case RegengStatus::BACK_DOWNLOADING: return "e_regeng_status_back_downloading";
    case RegengStatus::BACK_COMPLETE: return "e_regeng_status_back_complete";
    case RegengStatus::FAIL: return "e_regeng_status_fail";
    case RegengStatus::PAUSE: return "e_regeng_status_pause";
    case RegengStatus::FLIST_DOWNLOADING: return "e_regeng_status_flist_downloading";
    case RegengStatus::FLIST_COMPLETE: return "e_regeng_status_flist_complete";
    default: return nullptr;
  }
}

}  // namespace

bool RegengLaunchManager::hasRegeng() const { return checkStatus_ == CheckRegengResult::HAS_UPDATE; }

// A number or a text holding one (the version service writes versions either way); else 0.
double RegengLaunchManager::number(const char* key) const {
  if (!data_.is_object()) return 0;
  const auto it = data_.find(key);
  if (it == data_.end()) return 0;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) return Utils::toNumber(it->get<std::string>()).value_or(0);
  return 0;
}

int RegengLaunchManager::getNewResVer() const { return static_cast<int>(number("newResVer")); }

std::string RegengLaunchManager::getNewResUrl() const {
  if (!data_.is_object()) return "";
  const auto it = data_.find("newResUrl");
  return it != data_.end() && it->is_string() ? it->get<std::string>() : "";
}

std::string RegengLaunchManager::getNewResFlistMd5() const {
  if (!data_.is_object()) return "";
  const auto it = data_.find("newResFlistMd5");
  return it != data_.end() && it->is_string() ? it->get<std::string>() : "";
}

bool RegengLaunchManager::getNewResForce() const { return kResVersion <= number("lastForceVer"); }

// Compared in kilobytes against the limit in megabytes; a limit of 0 makes nothing small.
bool RegengLaunchManager::isSmallResDownload() const {
  return totalSize_ / 1024 < number("newSmallResLimit") * 1024;
}

void RegengLaunchManager::didGetData(int code, const pf::Table& params) {
  if (code != 200 || !params.is_object()) {
    print_launch("请求服务器版本号失败, 错误码: " + std::to_string(code));
    // A good answer without parameters offers nothing; only another code is a failed request.
    gLaunchMgr().getSTManager().stRegengCheck(code == 200 ? 2 : 3, getNewResForce());
    return;
  }
  data_ = params;
  const int newVer = getNewResVer();
  if (newVer == 0 || getNewResUrl().empty()) {
    print_launch("没有热更信息");
    checkStatus_ = CheckRegengResult::NO_UPDATE;
  } else if (kResVersion < newVer) {
    checkStatus_ = CheckRegengResult::HAS_UPDATE;
  } else {
    char line[128];
    std::snprintf(line, sizeof line, "最新资源号是:%d <= 当前资源号:%d, 忽略更新", newVer, kResVersion);
    print_launch(line);
    checkStatus_ = CheckRegengResult::NO_UPDATE;
  }
  gLaunchMgr().getSTManager().stRegengCheck(hasRegeng() ? 1 : 2, getNewResForce());
}

void RegengLaunchManager::start() {
  if (status_ != RegengStatus::NONE) return;
  RegengManager::start();
}

bool RegengLaunchManager::isWaitDownloadFlist() const {
  return hasRegeng() && (status_ == RegengStatus::NONE || status_ == RegengStatus::FLIST_DOWNLOADING);
}

bool RegengLaunchManager::isNeedShowRegeng() const {
  return hasRegeng() && (status_ != RegengStatus::FAIL || getNewResForce());
}

std::string RegengLaunchManager::versionRecord(const std::string& appVersion, double resVersion) {
  char number[64];
  if (resVersion == std::floor(resVersion)) {
    std::snprintf(number, sizeof number, "%.0f", resVersion);
  } else {
    std::snprintf(number, sizeof number, "%g", resVersion);
  }
  return appVersion + "," + number;
}

void RegengLaunchManager::flistToUpdate(RegengInstaller::Plan& plan) {
  RegengManager::flistToUpdate(plan);
  plan.versionText = versionRecord(kAppVersion, number("newResVer"));
}

void RegengLaunchManager::installed() {
  kResVersion = getNewResVer();
  hidden_ = false;
  checkStatus_ = CheckRegengResult::NO_UPDATE;
  dispatchStatus(RegengStatus::COMPLETE, 1.0);
}

void RegengLaunchManager::dispatchStatus(int status, std::optional<double> progress) {
  if (status != status_) {
    const bool listKnown = !(status == RegengStatus::NONE || status == RegengStatus::FAIL ||
                             status == RegengStatus::FLIST_DOWNLOADING) ||
                           isDidDownloadServerFlist();
    const std::optional<bool> large = listKnown ? std::optional<bool>(!isSmallResDownload()) : std::nullopt;
    gLaunchMgr().getSTManager().stRegengStatusChange(getNewResForce(), large, status, std::nullopt);
  }
  RegengManager::dispatchStatus(status, progress);
  if (const char* event = eventOf(status)) {
    pf::Table payload{{"status", status}, {"needForce", getNewResForce()}};
    payload["progress"] = progress ? pf::Table(*progress) : pf::Table(nullptr);
    sendLaunchMsg(event, payload);
  }
  if (status == RegengStatus::FLIST_COMPLETE) autoStart();
}

void RegengLaunchManager::autoStart() {
  if (!hasRegeng() || isWaitDownloadFlist() || status_ != RegengStatus::FLIST_COMPLETE) return;
  if (isSmallResDownload() || networkType() == 1) startDownloadFile();
}

}  // namespace mj::launch
