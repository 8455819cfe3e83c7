#include "app/AppInit.h"

#include "app/AppManagers.h"
#include "app/models/base/DataBase.h"
#include "app/ManagerRegistry.h"
#include "app/StatisticsStandIn.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/ErrorTrace.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "boot/BootConfig.h"
#include "boot/ScreenFit.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"

namespace mj {

void AppInit::run() {
  registerManagerFactories(gMgr());
  gUIScale = ScreenFit::uiScale(pf::Director::getInstance());
  // The constant tables are compiled in; the launcher links, the network layer and the UI kit bind
  // their globals with their own subsystems.
  loadUtilities();
  ErrorTrace::setClientErrorRecorder(
      [](const std::string& message) { StatisticsStandIn::getInstance().stLEClientError(message); });
  addImageSearchPaths();
  gMgr().initPublishListener();
}

void AppInit::loadUtilities() {
  // The state-file settings are read on first use; the desktop bridge needs no native layer.
  bindAppMiddleMgr(kPlatformName, nullptr);
  kAudioFileSuffix = gAppMiddleMgr().getAudioFileSuffix();
  Log::load().setUserDataPathProvider([] { return gAppMiddleMgr().device_getUserDataSavePath(); });
  loadMsgManager();
  gMgr().getUserDefaultManager();
  gMgr().getTodayManager();
  DataBase::setTestShowUidReader([] {
    const pf::Table shown = getValue("testShowUid");
    return !shown.is_null() && shown != false;
  });
  NetworkManager::getInstance().startLinstener();
}

void AppInit::addImageSearchPaths() {
  auto& files = pf::FileUtils::getInstance();
  const char* folders[] = {"res/anims", "res/texture", "res/image", "res/image/icon", "res/equip"};
  for (const char* folder : folders) files.addSearchPath(folder, true);
  for (const char* folder : folders) files.addSearchPath(kRegengPath + folder, true);
}

}  // namespace mj
