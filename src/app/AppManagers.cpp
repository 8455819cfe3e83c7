#include "app/AppManagers.h"

#include "app/ManagerRegistry.h"
#include "app/models/alert/AlertManager.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/toast/ToastManager.h"
#include "app/models/user/UserManager.h"

namespace mj {

void registerManagerFactories(ManagerRegistry& registry) {
  registry.registerFactory<SeatManager>(kSeatManagerPath);
  registry.registerFactory<GameOnlineManager>(kGameOnlineManagerPath);
  registry.registerFactory<AlertManager>(kAlertManagerPath);
  registry.registerFactory<ToastManager>(kToastManagerPath);
  registry.registerFactory<LoginManager>(kLoginManagerPath);
  registry.registerFactory<UserManager>(kUserManagerPath);
  registry.registerFactory<MarqueeManager>(kMarqueeManagerPath);
}

}  // namespace mj
