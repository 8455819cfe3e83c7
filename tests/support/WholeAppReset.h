#pragma once
// Puts every global of the running client back to its first state: the launcher, the application
// object, the registry, the bus, logging, the services and their bindings, the network layer, the
// caches and the engine. A start-up test or benchmark calls it before and after each start.
#include "app/AppServices.h"
#include "app/GameApp.h"
#include "app/ManagerRegistry.h"
#include "app/launcher/AppSide.h"
#include "app/launcher/LaunchSide.h"
#include "app/configs/CustomConfig.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/st/STContext.h"
#include "app/network/BuildConfig.h"
#include "app/network/HttpClient.h"
#include "app/network/NetServices.h"
#include "app/network/SocketClient.h"
#include "app/network/base/SocketTCP.h"
#include "app/network/proto/Proto.h"
#include "app/scenes/SceneRegistry.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/AudioManager.h"
#include "app/utils/ErrorTrace.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/StateFileConfig.h"
#include "app/utils/VKData.h"
#include "app/utils/VKTime.h"
#include "boot/ScreenFit.h"
#include "boot/VersionConfig.h"
#include "launch/LaunchMain.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/TextureCache.h"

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
  mj::SocketClient::reset();
  mj::HttpClient::reset();
  mj::resetBuildConfig();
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
  pf::Director::reset();
  pf::FileUtils::reset();
  mj::kResVersion = mj::kBuiltInResVersion;
  mj::gUIScale = 1;
}

}  // namespace testsupport
