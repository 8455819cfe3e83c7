#include "app/scenes/SceneShell.h"

#include "app/AppInit.h"
#include "app/AppServices.h"
#include "app/GameApp.h"

namespace mj {

SceneShell::SceneShell(std::string sceneName)
    : sceneName_(std::move(sceneName)), musicName_("back_music/hall." + kAudioFileSuffix) {
  if (GameApp* application = app()) application->checkIsSameDay();
  controller_ = ShellController::create();
}

void SceneShell::onEnter() {
  pf::Scene::onEnter();
  appServices().playBackgroundMusic(musicName_);
}

}  // namespace mj
