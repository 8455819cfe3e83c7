#include "app/AppMain.h"

#include <cstdio>

#include "app/AppInit.h"
#include "app/GameApp.h"
#include "app/configs/CustomConfig.h"
#include "app/scenes/SceneCatalogue.h"
#include "app/uikit/AlertViewRegistry.h"
#include "app/utils/DebugSwitches.h"
#include "app/views/game/chat/ChatAlertLayer.h"
#include "app/views/game/table/RealTimeSettleLayer.h"
#include "app/views/rules/RulesAlertLayer.h"
#include "app/views/setting/SettingAlertLayer.h"
#include "app/views/system/FeedbackAlertLayer.h"
#include "app/views/system/NoticeAlertLayer.h"
#include "app/views/system/ServiceProtocolAlertLayer.h"
#include "app/views/user/UploadHeadLayer.h"

namespace mj {

// The lobby's system dialogs: notice, feedback, terms, settings and the avatar editor.
void AppMain::registerSystemDialogs() {
  AlertViewRegistry::registerView("UploadHeadLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    return LayerBase::create<UploadHeadLayer>(args.params);
  });
  NoticeAlertLayer::registerView();
  FeedbackAlertLayer::registerView();
  ServiceProtocolAlertLayer::registerView();
  SettingAlertLayer::registerView();
}

std::shared_ptr<GameApp> AppMain::start() {
  if (!kIsRelease) std::puts("AppMain:start");
  AppInit::run();
  registerScenes();
  RulesAlertLayer::registerView();
  ChatAlertLayer::registerView();
  RealTimeSettleLayer::registerView();
  registerSystemDialogs();
  CustomConfig::load();
  if (!kIsRelease) {
    std::puts("app.init");
    std::fflush(stdout);
  }
  auto application = GameApp::create();
  application->run();
  return application;
}

}  // namespace mj
