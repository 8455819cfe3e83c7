#include "table/TableHosts.h"

#include <memory>

#include "services/ManagerRegistry.h"
#include "table/TableEngineHostBinding.h"
#include "table/robot/RobotManager.h"
#include "table/seat/SeatPlayerData.h"

namespace mj {

void TableHosts::bind() {
  TableEngineHost::bind(std::make_shared<TableEngineHostBinding>());
  SeatPlayerData::setSingleGamePlayerTableReader(
      [](int uid) { return gMgr().getRobotManager()->getSingleGamePlayerTable(uid); });
}

}  // namespace mj
