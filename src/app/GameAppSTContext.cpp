#include "app/GameAppSTContext.h"

#include "app/AppServices.h"
#include "app/ManagerRegistry.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/SocketClient.h"
#include "app/scenes/SceneBase.h"
#include "platform/engine/Director.h"

namespace mj {

// Asking never creates the player manager: before it exists no balance is known.
std::optional<std::int64_t> GameAppSTContext::getGold() const {
  return gMgr().hasManager(kUserManagerPath) ? gMgr().getUserManager()->getGold() : std::nullopt;
}

std::optional<std::int64_t> GameAppSTContext::getDiamond() const {
  return gMgr().hasManager(kUserManagerPath) ? gMgr().getUserManager()->getDiamond() : std::nullopt;
}

std::string GameAppSTContext::getSceneName() const {
  auto* scene = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
  return scene ? scene->getSceneName() : STContext::getSceneName();
}

bool GameAppSTContext::getIsLogin() const { return appServices().getIsLogin(); }

std::int64_t GameAppSTContext::getCurrentRoomId() const {
  const pf::Table& room = gMgr().getSeatManager()->getRoomData();
  auto id = room.is_object() ? room.find("room") : room.end();
  return id != room.end() && id->is_number_integer() ? id->get<std::int64_t>() : 0;
}

std::optional<bool> GameAppSTContext::getNetDelayStatus() const { return gSocketClient().getNetDelayStatus(); }

}  // namespace mj
