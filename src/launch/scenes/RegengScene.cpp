#include "launch/scenes/RegengScene.h"

#include "services/utils/NodeHelpers.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUtils.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "launch/views/regeng/RegengAlertMediator.h"
#include "launch/views/regeng/RegengStatusEvents.h"
#include "platform/engine/Director.h"
#include "platform/ui/LayoutReader.h"

namespace mj::launch {
std::shared_ptr<RegengScene> RegengScene::create(std::function<void()> endCall) {
  auto scene = std::make_shared<RegengScene>();
  scene->endCall_ = std::move(endCall);
  scene->init();
  return scene;
}

RegengScene::~RegengScene() { unregAllLaunchMsg(this); }

void RegengScene::init() {
  loadLayout(kLayout);
  if (const pf::NodePtr& layout = getLayout()) {
    if (pf::NodePtr bg = pf::LayoutReader::findChild(*layout, "layer_loading_bg")) {
      background_ = std::make_unique<SceneBackgroundMediator>(bg);
    }
  }
  showStatus(gLaunchMgr().getRegengManager().getStatus());
  addSkipButton([this] { end(); });
  addRegengDebugInfo();
}

void RegengScene::onEnterTransitionDidFinish() {
  LaunchScene::onEnterTransitionDidFinish();
  RegengLaunchManager& regeng = gLaunchMgr().getRegengManager();
  if (pf::NodePtr node = LaunchUtils::getCcsViewByName(RegengAlertMediator::kLayout)) {
    const pf::Size size = pf::Director::getInstance().getVisibleSize();
    node->setPosition(pf::Vec2(size.width / 2, size.height / 2));
    addChild(node, 10);
    alert_ = std::make_unique<RegengAlertMediator>(node);
  }
  regLaunchMsg(this, [this](const std::string&, const BusPayload&) { end(); }, "e_regeng_alert_cancel");
  regLaunchMsg(this, [](const std::string&, const BusPayload&) { LaunchUtils::exit(); }, "e_regeng_alert_exit");
  for (const char* name : kRegengStatusEvents) {
    regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
      showStatus(p.data.is_object() ? p.data.value("status", 0) : 0);
    }, name);
  }
  // A status reached while the scene was entering is shown too; the bar of a large update hides
  // until the next progress change.
  showStatus(regeng.getStatus());
  if (background_ && !regeng.isSmallResDownload()) background_->showLoadingBar(false);
}

void RegengScene::onExitTransitionDidStart() {
  unregAllLaunchMsg(this);
  LaunchScene::onExitTransitionDidStart();
}

void RegengScene::showStatus(int status) {
  RegengLaunchManager& regeng = gLaunchMgr().getRegengManager();
  if (background_) {
    background_->showLoadingBar(true);
    background_->setProgress(static_cast<float>(regeng.getProgress() * 100), kProgressSeconds);
    background_->showTip(LaunchStrings::get("StrRegengTip" + std::to_string(status)));
  }
  if (status == RegengStatus::COMPLETE && !ending_) {
    ending_ = true;
    NodeHelpers::performWithDelay(*this, [this] { end(); }, kEndSeconds);
  }
}

void RegengScene::end() {
  if (ended_) return;
  ended_ = true;
  stopAllActions();
  if (endCall_) endCall_();
}

}  // namespace mj::launch
