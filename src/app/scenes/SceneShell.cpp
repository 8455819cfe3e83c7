/*
 * Builds the plain screen shared by the shell scenes; construction prepares the controller and the
 * nodes, while music waits until the scene enters.
 */
#include "app/scenes/SceneShell.h"

#include "app/AppInit.h"
#include "app/AppServices.h"
#include "app/GameApp.h"
#include "platform/engine/Director.h"

namespace mj {

SceneShell::SceneShell(std::string sceneName, const std::string& title)
    : sceneName_(std::move(sceneName)), musicName_("back_music/hall." + kAudioFileSuffix) {
  if (GameApp* application = app()) application->checkIsSameDay();
  // Creating the controller also makes it the application's current one, so this takes effect
  // before the scene is entered.
  controller_ = ShellController::create();
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  background_ = pf::LayerColor::create(kBackgroundColor, visible.width, visible.height);
  // The background is added before the title, which has to appear on top of it.
  addChild(background_);
  titleLabel_ = pf::Label::createWithSystemFont(title, "", kTitleFontSize);
  titleLabel_->enableOutline(pf::Color4B(0, 0, 0, 255), 2);
  titleLabel_->setPosition(visible.width / 2, visible.height / 2);
  addChild(titleLabel_);
}

void SceneShell::onEnter() {
  pf::Scene::onEnter();
  appServices().playBackgroundMusic(musicName_);
}

}  // namespace mj
