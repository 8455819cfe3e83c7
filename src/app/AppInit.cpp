#include "app/AppInit.h"

#include "app/AppManagers.h"
#include "app/AppRulesHost.h"
#include "app/GameAppSTContext.h"
#include "app/GameAppSide.h"
#include "app/ManagerRegistry.h"
#include "app/models/base/DataBase.h"
#include "app/models/login/LoginManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetworkLoader.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/AudioManager.h"
#include "app/utils/ErrorTrace.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "boot/BootConfig.h"
#include "boot/ScreenFit.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {
std::vector<std::string>& steps() {
  static std::vector<std::string> list;
  return list;
}
}  // namespace

const std::vector<std::string>& AppInit::getSteps() { return steps(); }

void AppInit::step(const char* name, const std::function<void()>& action) {
  steps().emplace_back(name);
  action();
}

void AppInit::run() {
  steps().clear();
  step("gMgr", [] { registerManagerFactories(gMgr()); });
  step("gUIScale", [] { gUIScale = ScreenFit::uiScale(pf::Director::getInstance()); });
  step("AppToLaunch", [] { bindAppSide(std::make_shared<GameAppSide>()); });
  loadUtilities();
  step("network", loadNetwork);
  step("uikit", UiKit::load);
  step("gVKSTMgr", [] {
    gMgr().getSTManager();
    bindSTContext(std::make_shared<GameAppSTContext>());
    ErrorTrace::setClientErrorRecorder([](const std::string& message) {
      if (STManager* statistics = gVKSTMgr()) statistics->stLEClientError(message);
    });
  });
  step("imageSearchPaths", addImageSearchPaths);
  step("initPublishListener", [] {
    // Created before any controller, so that its socket-loss hooks run before their reconnects.
    gMgr().getLoginManager();
    gMgr().initPublishListener();
  });
  step("startSendEventScheduler", [] { gMgr().getSTManager()->startSendEventScheduler(); });
}

void AppInit::loadUtilities() {
  // The state-file settings are read on first use; the desktop bridge needs no native layer.
  step("gAppMiddleMgr", [] { bindAppMiddleMgr(kPlatformName, nullptr); });
  step("kAudioFileSuffix", [] { kAudioFileSuffix = gAppMiddleMgr().getAudioFileSuffix(); });
  step("Log", [] {
    Log::load().setUserDataPathProvider([] { return gAppMiddleMgr().device_getUserDataSavePath(); });
    // From here the rules engine logs, times its step tasks and reads its tables through the app.
    AppRulesHost::bind();
  });
  step("MsgManager", [] { loadMsgManager(); });
  step("gUserDefaultMgr", [] {
    gMgr().getUserDefaultManager();
    DataBase::setTestShowUidReader([] {
      const pf::Table shown = getValue("testShowUid");
      return !shown.is_null() && shown != false;
    });
  });
  step("gTodayMgr", [] { gMgr().getTodayManager(); });
  // Takes over the parameters the launcher fetched, or asks the parameter server itself.
  step("gOnlineParamMgr", [] { gMgr().getOnlineParamManager(); });
  step("gAudioMgr", [] { gAudioMgr(); });
  step("NetworkManager", [] { NetworkManager::getInstance().startLinstener(); });
}

void AppInit::addImageSearchPaths() {
  auto& files = pf::FileUtils::getInstance();
  const char* folders[] = {"res/anims", "res/texture", "res/image", "res/image/icon", "res/equip"};
  for (const char* folder : folders) files.addSearchPath(folder, true);
  for (const char* folder : folders) files.addSearchPath(kRegengPath + folder, true);
}

}  // namespace mj
