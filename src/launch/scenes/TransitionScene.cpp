/*
 * Holds the launch on a loading background until the update checks allow it to go on. The scene is
 * built in create, but the bus handlers, the moving bar and the time limit start only when the
 * enter transition has finished. From then on a bus event leads through decide and finish to end,
 * while the timer and the skip button call end directly. The flags finishing_ and ended_ keep
 * these paths apart, so the end callback runs at most once.
 */
#include "launch/scenes/TransitionScene.h"

#include "services/utils/NodeHelpers.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "platform/ui/LayoutReader.h"

namespace mj::launch {

std::shared_ptr<TransitionScene> TransitionScene::create(std::function<void(bool isTimeOut)> endCall) {
  auto scene = std::make_shared<TransitionScene>();
  scene->endCall_ = std::move(endCall);
  scene->init();
  return scene;
}

TransitionScene::~TransitionScene() { unregAllLaunchMsg(this); }

void TransitionScene::init() {
  loadLayout(kLayout);
  if (const pf::NodePtr& layout = getLayout()) {
    if (pf::NodePtr bg = pf::LayoutReader::findChild(*layout, "layer_loading_bg")) {
      background_ = std::make_unique<SceneBackgroundMediator>(bg);
      background_->showTip(LaunchStrings::get("StrTransitionTip"));
    }
  }
  // Skipping reports the same true as running out of time.
  addSkipButton([this] { end(true); });
  addRegengDebugInfo();
}

void TransitionScene::onEnterTransitionDidFinish() {
  LaunchScene::onEnterTransitionDidFinish();
  for (const char* name : {kEventResponseVersion, kEventRegengFlistComplete, kEventRegengFail}) {
    regLaunchMsg(this, [this](const std::string&, const BusPayload&) { decide(); }, name);
  }
  if (background_) background_->setProgress(100, kTimeOutSeconds);
  NodeHelpers::performWithDelay(*this, [this] { end(true); }, kTimeOutSeconds);
  // An answer that arrived before the handlers above were registered may bring no further event,
  // so the present state is checked once here.
  if (gLaunchMgr().getUpdateManager().hasAnswer()) decide();
}

void TransitionScene::onExitTransitionDidStart() {
  unregAllLaunchMsg(this);
  LaunchScene::onExitTransitionDidStart();
}

// A whole-app update due at launch ends the wait; so does anything but a file list still coming.
void TransitionScene::decide() {
  if (finishing_ || ended_) return;
  if (!gLaunchMgr().getUpdateManager().isNeedShowUpdateAtLaunch() &&
      gLaunchMgr().getRegengManager().isWaitDownloadFlist()) {
    return;
  }
  finish();
}

void TransitionScene::finish() {
  finishing_ = true;
  // Drops the pending time limit, and has to come before the new delay is set so that it can't
  // cancel that one too.
  stopAllActions();
  if (background_) background_->setProgress(100, kFinishSeconds);
  NodeHelpers::performWithDelay(*this, [this] { end(false); }, kFinishSeconds);
}

void TransitionScene::end(bool isTimeOut) {
  if (ended_) return;
  // Set before the callback runs, so a call that comes back into end returns at once.
  ended_ = true;
  stopAllActions();
  if (endCall_) endCall_(isTimeOut);
}

}  // namespace mj::launch
