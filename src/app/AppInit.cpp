#include "app/AppInit.h"

#include "app/AppManagers.h"
#include "app/AppRulesHost.h"
#include "app/GameAppSTContext.h"
#include "app/GameAppScreenHost.h"
#include "app/GameAppServices.h"
#include "app/GameAppSide.h"
#include "app/GameAppTableScreenHost.h"
#include "services/ManagerRegistry.h"
#include "services/configs/PlatformConfig.h"
#include "services/models/base/DataBase.h"
#include "services/models/login/LoginManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetworkLoader.h"
#include "ui/uikit/UiKit.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AudioManager.h"
#include "services/utils/ErrorTrace.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NetworkManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "app/boot/BootConfig.h"
#include "app/boot/ScreenFit.h"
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
  step("gMgr", [] {
    registerManagerFactories(gMgr());
    // The application's questions to the table, the robots and the atlases are answered above the
    // services.
    setAppServices(std::make_shared<GameAppServices>());
  });
  step("gUIScale", [] { gUIScale = ScreenFit::uiScale(pf::Director::getInstance()); });
  step("AppToLaunch", [] {
    bindAppSide(std::make_shared<GameAppSide>());
    // Like the launcher, the feature models, the robots and the seat driver reach the screens
    // through the application object.
    ScreenHost::bind(std::make_shared<GameAppScreenHost>());
    TableScreenHost::bind(std::make_shared<GameAppTableScreenHost>());
  });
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
