#include "app/GameAppSTContext.h"

#include "app/AppServices.h"
#include "app/network/SocketClient.h"
#include "app/scenes/SceneShell.h"
#include "platform/engine/Director.h"

namespace mj {

std::string GameAppSTContext::getSceneName() const {
  auto* scene = dynamic_cast<SceneShell*>(pf::Director::getInstance().getRunningScene().get());
  return scene ? scene->getSceneName() : STContext::getSceneName();
}

bool GameAppSTContext::getIsLogin() const { return appServices().getIsLogin(); }

std::optional<bool> GameAppSTContext::getNetDelayStatus() const { return gSocketClient().getNetDelayStatus(); }

}  // namespace mj
