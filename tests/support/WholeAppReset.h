#pragma once
// Puts every global of the running client back to its first state: the launcher, the application
// object, the registry, the bus, logging, the services and their bindings, the network layer, the
// caches and the engine. A start-up test or benchmark calls it before and after each start.
#include "services/AppServices.h"
#include "app/GameApp.h"
#include "services/ManagerRegistry.h"
#include "services/launcher/AppSide.h"
#include "services/launcher/LaunchSide.h"
#include "services/configs/CustomConfig.h"
#include "services/configs/fromExcel/DataTable.h"
#include "table/ai/AiManager.h"
#include "services/models/st/STContext.h"
#include "services/network/BuildConfig.h"
#include "services/network/HttpClient.h"
#include "services/network/NetServices.h"
#include "services/network/SocketClient.h"
#include "services/network/base/SocketTCP.h"
#include "services/network/proto/Proto.h"
#include "ui/scenes/SceneRegistry.h"
#include "services/utils/AppMiddleManager.h"
#include "platform/audio/AudioEngine.h"
#include "services/utils/AudioManager.h"
#include "services/utils/ErrorTrace.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NetworkManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "app/boot/ScreenFit.h"
#include "services/configs/VersionConfig.h"
#include "launch/LaunchMain.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "rules/mahjongLogic/MjLogicLoader.h"

namespace testsupport {

inline void resetWholeApp() {
  mj::launch::LaunchMain::resetAll();
  mj::resetApp();
  mj::resetManagerRegistry();
  mj::resetMsgManager();
  mj::Log::reset();
  mj::ErrorTrace::reset();
  mj::SceneRegistry::reset();
  mj::setAppServices(nullptr);
  mj::setNetServices(nullptr);
  mj::bindSTContext(nullptr);
  mj::bindAppSide(nullptr);
  mj::bindLaunchSide(nullptr);
  mj::AudioManager::reset();
  // A screen dropped without its exit (the search screen's looping sound) keeps playing otherwise.
  pf::AudioEngine::getInstance().stopAllEffects();
  mj::SocketClient::reset();
  mj::HttpClient::reset();
  mj::resetBuildConfig();
  mj::DataTableHolder::forgetAll();
  pf::TextureCache::reset();
  mj::NetworkManager::reset();
  mj::resetVKData();
  mj::setAppMiddleMgr(nullptr);
  mj::AiManager::reset();
  mj::CustomConfig::reset();
  mj::SocketTCP::resetTimings();
  mj::resetProto();
  mj::StateFileConfig::reset();
  mj::VKTime::reset();
  mj::MjLogicLoader::reset();
  pf::Director::reset();
  pf::FileUtils::reset();
  mj::kResVersion = mj::kBuiltInResVersion;
  mj::gUIScale = 1;
}

}  // namespace testsupport
