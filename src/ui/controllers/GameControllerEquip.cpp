/*
 * Passes taps in the equipment views on to the matching component, and has the table redraw its
 * equipment after an install or uninstall message.
 */
#include "ui/controllers/GameControllerBase.h"

#include "ui/controllers/components/EquipNodeProtocal.h"
#include "ui/controllers/components/EquipPickerProtocal.h"
#include "ui/views/bag/BagEquipNode.h"
#include "ui/views/bag/EquipPickerLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"

namespace mj {

void GameControllerBase::bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) {
  // A controller that carries no such component ignores the tap.
  if (auto* component = findComponent<EquipNodeProtocal>()) {
    component->bagEquipNodeDidClickedCell(panel, cell, cell.getData(), cell.getPartId());
  }
}

void GameControllerBase::equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) {
  if (auto* component = findComponent<EquipPickerProtocal>()) {
    component->equipPickerDidClickedCell(picker, cell.getData(), cell.getIsUninstall());
  }
}

void GameControllerBase::handleInstallEquip(const BusPayload&) {
  // The payload is not read, so the equipment is reloaded whatever it says; without a table root
  // nothing happens.
  if (auto root = getTableRootLayer()) root->reloadEquip();
}

void GameControllerBase::handleUninstallEquip(const BusPayload&) {
  if (auto root = getTableRootLayer()) root->reloadEquip();
}

}  // namespace mj
