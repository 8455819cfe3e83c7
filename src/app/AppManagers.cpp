#include "app/AppManagers.h"

#include "services/ManagerRegistry.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/friend/FriendManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "services/models/bag/BagManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/speech/SpeechManager.h"
#include "services/models/task/TaskManager.h"
#include "table/TableEngineHostBinding.h"
#include "table/seat/SeatManager.h"
#include "services/models/toast/ToastManager.h"
#include "services/models/user/UserManager.h"
#include "services/models/vip/VipManager.h"

namespace mj {

void registerManagerFactories(ManagerRegistry& registry) {
  registry.registerFactory<SeatManager>(kSeatManagerPath);
  registry.registerFactory<GameOnlineManager>(kGameOnlineManagerPath);
  registry.registerFactory<PrivateManager>(kPrivateManagerPath);
  registry.registerFactory<PrivateHallManager>(kPrivateHallManagerPath);
  registry.registerFactory<CardFriendManager>(kCardFriendManagerPath);
  registry.registerFactory<AlertManager>(kAlertManagerPath);
  registry.registerFactory<ToastManager>(kToastManagerPath);
  registry.registerFactory<LoginManager>(kLoginManagerPath);
  registry.registerFactory<UserManager>(kUserManagerPath);
  registry.registerFactory<MarqueeManager>(kMarqueeManagerPath);
  registry.registerFactory<BagManager>(kBagManagerPath);
  registry.registerFactory<SpeechManager>(kSpeechManagerPath);
  // The arena's team, invitation and match pushes, and the friends' presence the lobby shows, come
  // before any screen asks for these managers: their push listeners start with the others.
  registry.registerFactory<ArenaManager>(kArenaManagerPath);
  registry.registerFactory<GameArenaManager>(kGameArenaManagerPath);
  registry.registerFactory<FriendManager>(kFriendManagerPath);
  // The order push and the native pay results reach the pay manager from the start.
  registry.registerFactory<PayManager>(kPayManagerPath);
  // The luck-change, lucky-wheel and treasure-bowl pushes reach the package manager from the start.
  registry.registerFactory<PackageManager>(kPackageManagerPath);
  // The task push and the VIP point push (a payment, a level rise) reach their models from the start.
  registry.registerFactory<TaskManager>(kTaskManagerPath);
  registry.registerFactory<VipManager>(kVipManagerPath);
  // The feature models reach the table engine and the robots through their host.
  TableEngineHost::bind(std::make_shared<TableEngineHostBinding>());
}

}  // namespace mj
