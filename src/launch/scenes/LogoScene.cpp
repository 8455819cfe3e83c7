#include "launch/scenes/LogoScene.h"

#include "services/utils/NodeHelpers.h"
#include "launch/LaunchMgr.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/LayoutReader.h"

namespace mj::launch {

std::shared_ptr<LogoScene> LogoScene::create(std::function<void()> startCall, std::function<void()> endCall) {
  auto scene = std::make_shared<LogoScene>();
  scene->startCall_ = std::move(startCall);
  scene->endCall_ = std::move(endCall);
  scene->init();
  return scene;
}

void LogoScene::init() {
  loadLayout(kLayout);
  if (const pf::NodePtr& layout = getLayout()) {
    if (pf::NodePtr splash = pf::LayoutReader::findChild(*layout, "Image_splash")) {
      splash->setOpacity(0);
      splash->runAction(pf::Sequence::create(
          {pf::FadeIn::create(kFadeSeconds), pf::CallFunc::create([this] { playJingle(); })}));
    }
  }
  addSkipButton([this] { finish(); });
  addRegengDebugInfo();
}

void LogoScene::playJingle() {
  const std::string path = kJingle + gLaunchMgr().getAppMiddleManager().getAudioFileSuffix();
  if (pf::FileUtils::getInstance().isFileExist(path)) pf::AudioEngine::getInstance().playEffect(path);
}

void LogoScene::onEnterTransitionDidFinish() {
  LaunchScene::onEnterTransitionDidFinish();
  if (startCall_) startCall_();
  NodeHelpers::performWithDelay(*this, [this] { finish(); }, kShowSeconds);
}

// Once only: the time running out and the skip button end the same scene.
void LogoScene::finish() {
  if (ended_) return;
  ended_ = true;
  stopAllActions();
  if (endCall_) endCall_();
}

}  // namespace mj::launch
