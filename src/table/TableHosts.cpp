#include "table/TableHosts.h"

#include <memory>

#include "services/ManagerRegistry.h"
#include "table/TableEngineHostBinding.h"
#include "table/robot/RobotManager.h"
#include "table/seat/SeatPlayerData.h"
#include "table/seat/SeatVariantRegistry.h"

namespace mj {

void TableHosts::bind() {
  // The rule variants register at start-up, and with them the pattern makers win records read with.
  SeatVariantRegistry::load();
  TableEngineHost::bind(std::make_shared<TableEngineHostBinding>());
  SeatPlayerData::setSingleGamePlayerTableReader(
      [](int uid) { return gMgr().getRobotManager()->getSingleGamePlayerTable(uid); });
}

}  // namespace mj
