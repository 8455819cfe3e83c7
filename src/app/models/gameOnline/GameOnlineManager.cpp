#include "app/models/gameOnline/GameOnlineManager.h"

#include "app/ManagerRegistry.h"
#include "app/models/seat/SeatManager.h"
#include "app/utils/Log.h"

namespace mj {

void GameOnlineManager::restoreSeatData() {
  auto seat = gMgr().getSeatManager();
  SeatWeakGameStore& store = seat->getWeakGameStore();
  if (store.getWeakGame()) {
    // A weak game runs on this device; its catch-up after an absence is not built yet.
    print_manager("GameOnlineManager:restoreSeatData keeps the stored weak game as it is");
    return;
  }
  if (const auto settle = store.getPendingSettle()) {
    store.requestSettle(*settle, false);
    return;
  }
  seat->requestRestore(seat->getSelfUid());
}

}  // namespace mj
