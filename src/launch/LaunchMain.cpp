/*
 * Drives the start-up as a chain of scenes whose callbacks pick the next step, while one version
 * request runs beside them. The request leaves when the logo scene enters; its answer sets
 * versionStatus_, on success the status file too, and then raises kEventResponseVersion, but it
 * never changes the scene itself. The scene callbacks read the result through decide. There an
 * unset versionStatus_ means that no answer has come yet, while NONE means a failed check or
 * nothing to update.
 */
#include "launch/LaunchMain.h"

#include <exception>

#include "services/launcher/LaunchSide.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchSideBinding.h"
#include "launch/configs/LaunchSettings.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/network/LaunchProto.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/models/st/STManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/scenes/LogoScene.h"
#include "launch/scenes/RegengScene.h"
#include "launch/scenes/UpdateScene.h"
#include "launch/scenes/TransitionScene.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"

namespace mj::launch {
namespace {

std::unique_ptr<LaunchMain>& instance() {
  static std::unique_ptr<LaunchMain> main;
  return main;
}

// The status file holds a decimal number; anything else reads as 0.
int parseStatus(const std::optional<std::string>& text) {
  if (!text) return 0;
  try {
    std::size_t used = 0;
    const int value = std::stoi(*text, &used);
    // stoi stops at the first character it cannot use, so the rest must be blank: "3" with a line
    // end gives 3, "3x" gives 0.
    return text->find_first_not_of(" \t\r\n", used) == std::string::npos ? value : 0;
  } catch (const std::exception&) {
    // stoi throws on text without a number, such as an empty file, and on a number too large for
    // int.
    return 0;
  }
}

}  // namespace

LaunchMain& LaunchMain::getInstance() {
  auto& main = instance();
  if (!main) main = std::make_unique<LaunchMain>();
  return *main;
}

// Destroying the object expires alive_, which tells a pending version answer or delay timer not to
// touch it. The next getInstance makes a fresh object that can be started again.
void LaunchMain::reset() { instance().reset(); }

void LaunchMain::resetAll() {
  reset();
  resetLaunchMgr();
  resetLaunchMsgManager();
  resetLaunchSettings();
  LaunchStrings::reset();
  LaunchProto::reset();
  LaunchLog::reset();
}

void LaunchMain::start(AppLoader loadApp) {
  // A second call is ignored whole, its loader included.
  if (started_) return;
  started_ = true;
  loadApp_ = std::move(loadApp);
  status_ = LaunchStatus::NONE;
  // This may be the first use of the bridge, which creates it. bindPlatform therefore has to come
  // before start, since a factory is consulted only when its manager is created.
  LaunchLog::setDirectory(gLaunchMgr().getAppMiddleManager().device_getUserDataSavePath());
  bindLaunchSide(std::make_shared<LaunchSideBinding>());
  showLogoScene();
}

void LaunchMain::showLogoScene() {
  status_ = LaunchStatus::SHOWLOGO;
  pf::Director::getInstance().replaceScene(
      LogoScene::create([this] { logoSceneDidEnter(); }, [this] { logoSceneDidShowed(); }));
}

void LaunchMain::showUpdateScene() {
  status_ = LaunchStatus::SHOWUPDATE;
  pf::Director::getInstance().replaceScene(UpdateScene::create([this] { updateSceneDidShow(); }),
                                           pf::Director::kTransitionFade, kUpdateFadeSeconds);
}

void LaunchMain::showRegengScene() {
  status_ = LaunchStatus::SHOWREGENG;
  pf::Director::getInstance().replaceScene(RegengScene::create([this] { regengSceneDidShow(); }),
                                           pf::Director::kTransitionFade, kUpdateFadeSeconds);
}

void LaunchMain::showTransitionScene() {
  status_ = LaunchStatus::SHOWTRANSITION;
  pf::Director::getInstance().replaceScene(
      TransitionScene::create([this](bool isTimeOut) { transitionSceneDidShow(isTimeOut); }));
}

void LaunchMain::startApp() {
  status_ = LaunchStatus::END;
  // A hot update begun in didGetData is not awaited there, so its manager is switched to
  // background mode before the app takes over.
  gLaunchMgr().getRegengManager().setBackDownLoad(true);
  print_launch("start app");
  if (loadApp_) loadApp_();
}

// The request goes out as the logo appears, so the answer has the length of the logo to arrive
// before logoSceneDidShowed has to decide.
void LaunchMain::logoSceneDidEnter() {
  gLaunchMgr().getSTManager().stClientActivate();
  requestVersion();
  gLaunchMgr().getOnlineParamManager().start();
}

void LaunchMain::logoSceneDidShowed() { decide(true); }

// Runs after the update scene, or straight from decide when that scene is not due. While the file
// list is still awaited it goes to the transition scene, whose end leads back through decide;
// otherwise it shows the hot-update scene or hands over to the app.
void LaunchMain::updateSceneDidShow() {
  RegengLaunchManager& regeng = gLaunchMgr().getRegengManager();
  if (regeng.isWaitDownloadFlist()) {
    // With status ALL the hot update was not started in didGetData, so it starts here, after the
    // app update has had its turn.
    regeng.start();
    showTransitionScene();
  } else if (regeng.isNeedShowRegeng()) {
    showRegengScene();
  } else {
    startApp();
  }
}

void LaunchMain::regengSceneDidShow() { startApp(); }

void LaunchMain::transitionSceneDidShow(bool isTimeOut) {
  // A wait that timed out goes to the app without looking at the status again.
  if (isTimeOut) return startApp();
  decide(false);
}

// The order matters: the first test sends launches with nothing to offer to the app, the second
// deals with a missing answer, and only then are the managers asked, whose results rest on that
// answer. With 2 in the file and no answer yet, the logo's end leads to the transition scene; if
// the status is still unset when that scene ends, the app starts.
void LaunchMain::decide(bool unsetWaits) {
  if (!shouldUpdate()) return startApp();
  if (!versionStatus_) return unsetWaits ? showTransitionScene() : startApp();
  if (gLaunchMgr().getUpdateManager().isNeedShowUpdateAtLaunch()) return showUpdateScene();
  updateSceneDidShow();
}

bool LaunchMain::shouldUpdate() {
  // An unset status compares unequal to NONE, so a missing answer counts as a possible update,
  // provided the stored status is not NONE. Stored 0 and no answer gives false; stored 1 and no
  // answer gives true; any stored value with an answer of NONE gives false.
  return versionStatus_ != VersionStatus::NONE && getOldVersionStatus() != VersionStatus::NONE;
}

// The values are escaped, though the service reads them plain: a version text of a developer build
// may hold a character that would end the query.
std::string LaunchMain::versionRequestUrl() {
  auto& bridge = gLaunchMgr().getAppMiddleManager();
  const LaunchSettings& s = launchSettings();
  return "http://" + s.versionServiceHost + ":" + std::to_string(s.versionServicePort) +
         "/version_update?platform=" + LaunchUtils::urlEncode(std::to_string(bridge.getPlatform())) +
         "&channel=" + LaunchUtils::urlEncode(std::to_string(bridge.device_getChannelId())) +
         "&appVer=" + LaunchUtils::urlEncode(bridge.device_getVersion());
}

void LaunchMain::requestVersion() {
  UpdateManager& update = gLaunchMgr().getUpdateManager();
  // Both managers are marked as waiting before anything can answer. Without a host, or when the
  // request cannot be sent, responseVersion runs inside this very call, and a mark set afterwards
  // could overwrite its result.
  update.setUpdateCheckType(CheckUpdateType::AUTO);
  update.setCheckStatus(CheckUpdateResult::WAIT_UPDATE);
  gLaunchMgr().getRegengManager().setCheckStatus(CheckUpdateResult::WAIT_UPDATE);
  // A package that names no version server has nothing to ask: the check fails at once, as an
  // unanswered request would, instead of sending to an address without a host.
  if (launchSettings().versionServiceHost.empty()) {
    print_launch("no version server named: the version check is skipped");
    return responseVersion(std::nullopt);
  }
  HttpLimits limits;
  limits.maxResponseBytes = kMaxVersionAnswerBytes;
  // The callback may run after reset has destroyed this object, so it tests the alive_ token
  // before it uses the raw pointer.
  const auto request = LaunchUtils::createHTTPRequest(
      [this, alive = std::weak_ptr<int>(alive_)](const std::shared_ptr<pf::HttpRequest>& request) {
        if (!alive.expired()) handleVersionRequest(request);
      },
      versionRequestUrl(), "GET", {{"Content-type", "Content-Type=application/x-www-form-urlencoded"}}, "", limits);
  // A request that could not be sent never completes: it is a failed answer now.
  if (!request) responseVersion(std::nullopt);
}

// A decoded answer may be held back in developer builds; failures, a body that is no JSON among
// them, never are.
void LaunchMain::handleVersionRequest(const std::shared_ptr<pf::HttpRequest>& request) {
  if (!LaunchUtils::isReceived(*request)) {
    if (!request->getErrorMessage().empty()) print_launch("version answer refused: " + request->getErrorMessage());
    return responseVersion(std::nullopt);
  }
  pf::Table answer = LaunchUtils::jsonDecode(request->getResponseData());
  const pf::Table delay = gLaunchMgr().getUserDefaultManager().getValueForKey(kDebugGetVersionDuration);
  if (kIsDebug && !answer.is_null() && delay.is_number() && delay.get<double>() > 0) {
    // The timer keeps its own copy of the answer and makes the same alive_ test, as a reset may
    // come during the delay.
    pf::Director::getInstance().getScheduler().scheduleOnce(
        [this, answer, alive = std::weak_ptr<int>(alive_)] {
          if (!alive.expired()) responseVersion(answer);
        },
        delay.get<float>());
    return;
  }
  responseVersion(answer);
}

// Turns each outcome into one didGetData call with a code. An answer that is absent or no object,
// or an object without a code, counts as code 0 and so as a failed check.
void LaunchMain::responseVersion(const std::optional<pf::Table>& answer) {
  try {
    int code = 0;
    pf::Table params;
    if (answer && answer->is_object()) {
      code = answer->value("code", 0);
      if (answer->contains("params")) params = answer->at("params");
    } else {
      print_launch("version answer refused: no answer, or not a map");
    }
    didGetData(code, params);
  } catch (const std::exception& error) {
    // An exception from reading the fields or from didGetData itself falls back to code 0, so that
    // versionStatus_ becomes NONE and does not stay unset.
    print_launch(std::string("version answer: ") + error.what());
    didGetData(0, nullptr);
  }
  // Sent after the status is set, on success and failure alike, so listeners can already read the
  // new value.
  sendLaunchMsg(kEventResponseVersion);
}

void LaunchMain::didGetData(int code, const pf::Table& params) {
  UpdateManager& update = gLaunchMgr().getUpdateManager();
  RegengLaunchManager& regeng = gLaunchMgr().getRegengManager();
  // Both managers take in the answer first, because hasUpdate and hasRegeng are asked about it
  // below.
  update.didGetData(code, params);
  regeng.didGetData(code, params);
  if (code != 200) {
    // Only the status in memory is cleared. The file keeps that of the last successful answer, so
    // after one failed check the next launch can still wait for an update.
    versionStatus_ = VersionStatus::NONE;
    return;
  }
  const bool app = update.hasUpdate();
  const bool res = regeng.hasRegeng();
  const int status = app && res ? VersionStatus::ALL
                     : app      ? VersionStatus::UPDATE
                     : res      ? VersionStatus::REGENG
                                : VersionStatus::NONE;
  versionStatus_ = status;
  // This also replaces the value that shouldUpdate compares. On a first launch with stored 0, an
  // answer of UPDATE that arrives during the logo makes both values 1, and the update is offered
  // at once.
  setOldVersionStatus(status);
  // Under ALL the download is left to updateSceneDidShow.
  if (status == VersionStatus::REGENG) regeng.start();
}

std::string LaunchMain::statusFilePath() const {
  return pf::FileUtils::getInstance().getWritablePath() + kOldVersionStatusFileName;
}

// The file is read at most once per object; later calls use the cached value, which
// setOldVersionStatus keeps in step.
int LaunchMain::getOldVersionStatus() {
  if (!oldVersionStatus_) {
    auto& files = pf::FileUtils::getInstance();
    const std::string path = statusFilePath();
    oldVersionStatus_ = parseStatus(files.isFileExist(path) ? files.readFile(path) : std::nullopt);
  }
  return *oldVersionStatus_;
}

void LaunchMain::setOldVersionStatus(int status) {
  oldVersionStatus_ = status;
  LaunchUtils::writeFile(statusFilePath(), std::to_string(status));
}

}  // namespace mj::launch
