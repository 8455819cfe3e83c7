#include "app/AppInit.h"

#include "app/AppComposition.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ImageFolders.h"
#include "services/configs/PlatformConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetworkLoader.h"
#include "ui/uikit/UiKit.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AudioManager.h"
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
  step("gMgr", AppComposition::registerManagers);
  step("gUIScale", [] { gUIScale = ScreenFit::uiScale(pf::Director::getInstance()); });
  // The launcher's hand-over and every other host slot and reader of the layers below.
  step("AppToLaunch", AppComposition::bindHosts);
  loadUtilities();
  step("network", loadNetwork);
  step("uikit", UiKit::load);
  step("gVKSTMgr", [] { gMgr().getSTManager(); });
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
  });
  step("MsgManager", [] { loadMsgManager(); });
  step("gUserDefaultMgr", [] { gMgr().getUserDefaultManager(); });
  step("gTodayMgr", [] { gMgr().getTodayManager(); });
  // Takes over the parameters the launcher fetched, or asks the parameter server itself.
  step("gOnlineParamMgr", [] { gMgr().getOnlineParamManager(); });
  step("gAudioMgr", [] { gAudioMgr(); });
  step("NetworkManager", [] { NetworkManager::getInstance().startLinstener(); });
}

void AppInit::addImageSearchPaths() {
  auto& files = pf::FileUtils::getInstance();
  for (const char* folder : kImageFolders) files.addSearchPath(folder, true);
  for (const char* folder : kImageFolders) files.addSearchPath(kRegengPath + folder, true);
}

}  // namespace mj
