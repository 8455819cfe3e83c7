#include "app/AppMain.h"

#include <cstdio>

#include "app/AppInit.h"
#include "app/GameApp.h"
#include "services/configs/CustomConfig.h"
#include "ui/scenes/SceneCatalogue.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "services/utils/DebugSwitches.h"
#include "ui/views/title/TitleViews.h"
#include "ui/views/user/ProfileViews.h"
#include "ui/views/arena/ArenaLevelChangeAlertLayer.h"
#include "ui/views/bag/BagViews.h"
#include "ui/views/friend/FriendViews.h"
#include "ui/views/vip/VipTaskViews.h"
#include "ui/views/pay/PayViews.h"
#include "ui/views/store/StoreViews.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/game/arena/ArenaSettleCell.h"
#include "ui/views/game/arena/RedEnvelopeReceiveInfoAlertLayer.h"
#include "ui/views/game/chat/ChatAlertLayer.h"
#include "ui/views/private/table/PrivateOnlookerChatAlertLayer.h"
#include "ui/views/game/table/RealTimeSettleLayer.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/activity/ActivityViews.h"
#include "ui/views/rank/RankViews.h"
#include "ui/views/hongbao/HongBaoViews.h"
#include "ui/views/customized/CustomizedViews.h"
#include "ui/views/reward/RewardViews.h"
#include "ui/views/arena/ArenaTeamInviteAlertLayer.h"
#include "ui/views/rules/RulesAlertLayer.h"
#include "ui/views/setting/SettingAlertLayer.h"
#include "ui/views/system/FeedbackAlertLayer.h"
#include "ui/views/system/NoticeAlertLayer.h"
#include "ui/views/system/ServiceProtocolAlertLayer.h"
#include "ui/views/user/UploadHeadLayer.h"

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
  ArenaSettleCell::registerClass();
  RulesAlertLayer::registerView();
  ArenaLevelChangeAlertLayer::registerView();
  RedEnvelopeReceiveInfoAlertLayer::registerView();
  ChatAlertLayer::registerView();
  PrivateOnlookerChatAlertLayer::registerView();
  RealTimeSettleLayer::registerView();
  CurrentRecordAlertLayer::registerView();
  RewardViews::registerViews();
  ActivityViews::registerViews();
  RankViews::registerViews();
  HongBaoViews::registerViews();
  CustomizedViews::registerViews();
  ArenaTeamInviteAlertLayer::registerView();
  PrivateAlertRootLayer::registerViews();
  BagViews::registerViews();
  PayViews::registerViews();
  StoreViews::registerViews();
  PackageViews::registerViews();
  VipTaskViews::registerViews();
  FriendViews::registerViews();
  registerSystemDialogs();
  ProfileViews::registerViews();
  TitleViews::registerViews();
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
