#include "app/AppManagers.h"

#include "app/ManagerRegistry.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/toast/ToastManager.h"

namespace mj {

void registerManagerFactories(ManagerRegistry& registry) {
  registry.registerFactory<SeatManager>(kSeatManagerPath);
  registry.registerFactory<GameOnlineManager>(kGameOnlineManagerPath);
  registry.registerFactory<ToastManager>(kToastManagerPath);
}

}  // namespace mj
