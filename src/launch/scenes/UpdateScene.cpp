/*
 * Shows the whole-app update alert over a loading background and waits for the player's choice.
 * Building the scene picks the alert's layout from the update data; the choice itself comes back
 * later as launcher-bus events, heard only between the end of the enter transition and the start
 * of the exit one. Cancel and hide both lead to end, which calls the callback once, while exit
 * leaves the program without it.
 */
#include "launch/scenes/UpdateScene.h"

#include "launch/LaunchMgr.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUtils.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "launch/views/update/UpdateAlertMediator.h"
#include "platform/engine/Director.h"
#include "platform/ui/LayoutReader.h"

namespace mj::launch {

std::shared_ptr<UpdateScene> UpdateScene::create(std::function<void()> endCall) {
  auto scene = std::make_shared<UpdateScene>();
  scene->endCall_ = std::move(endCall);
  scene->init();
  return scene;
}

UpdateScene::~UpdateScene() { unregAllLaunchMsg(this); }

void UpdateScene::init() {
  UpdateManager& update = gLaunchMgr().getUpdateManager();
  update.setIsDidShowUpdateScene(true);
  loadLayout(kLayout);
  if (const pf::NodePtr& layout = getLayout()) {
    if (pf::NodePtr bg = pf::LayoutReader::findChild(*layout, "layer_loading_bg")) {
      background_ = std::make_unique<SceneBackgroundMediator>(bg);
    }
  }
  // The layout is chosen only by whether an award and a banner are present, not by what they hold.
  const std::string name = UpdateAlertMediator::layoutFor(update.getNewAppAward().has_value(),
                                                          update.getNewAppBanner().has_value());
  if (pf::NodePtr node = LaunchUtils::getCcsViewByName(name)) {
    const pf::Size size = pf::Director::getInstance().getVisibleSize();
    // The alert sits at the middle of the visible area: 1136 by 640 gives (568, 320).
    node->setPosition(pf::Vec2(size.width / 2, size.height / 2));
    addChild(node, 10);
    alert_ = std::make_unique<UpdateAlertMediator>(node);
  }
}

void UpdateScene::onEnterTransitionDidFinish() {
  LaunchScene::onEnterTransitionDidFinish();
  for (const char* name : {"e_update_alert_cancel", "e_update_alert_hide"}) {
    regLaunchMsg(this, [this](const std::string&, const BusPayload&) { end(); }, name);
  }
  regLaunchMsg(this, [](const std::string&, const BusPayload&) { LaunchUtils::exit(); }, "e_update_alert_exit");
}

void UpdateScene::onExitTransitionDidStart() {
  unregAllLaunchMsg(this);
  LaunchScene::onExitTransitionDidStart();
}

void UpdateScene::end() {
  // One alert may send both cancel and hide; the second is ignored here.
  if (ended_) return;
  ended_ = true;
  if (endCall_) endCall_();
}

}  // namespace mj::launch
