/*
 * Both calls look up the application afresh and do nothing while there is none.
 */
#include "app/GameAppScreenHost.h"

#include "app/GameApp.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {

void GameAppScreenHost::addToast(const std::string& text, std::optional<double> seconds) {
  GameApp* application = gameApp();
  auto controller = application ? application->getController() : nullptr;
  // Without a controller the toast is dropped, not queued.
  if (controller) controller->addToast(text, seconds.value_or(ToastRootLayer::kDefaultDuration));
}

void GameAppScreenHost::enterScene(const std::string& name, const pf::Table& params) {
  // Empty transition and time 0 skip the default fade. A refusal by the scene lock is not reported
  // back.
  if (GameApp* application = gameApp()) application->enterScene(name, GameApp::Args{params}, "", 0);
}

}  // namespace mj
