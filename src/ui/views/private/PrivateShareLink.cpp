#include "ui/views/private/PrivateShareLink.h"

#include "services/ManagerRegistry.h"
#include "services/configs/CustomConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"

namespace mj {

std::string privateShareLink() {
  const int roomId = gMgr().getPrivateHallManager()->getRoomId();
  return kShareUrl + "?channel=" + std::to_string(gAppMiddleMgr().device_getChannelId()) +
         "&roomId=" + std::to_string(roomId);
}

}  // namespace mj
