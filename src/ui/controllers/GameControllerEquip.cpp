#include "ui/controllers/GameControllerBase.h"

#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/components/EquipNodeProtocal.h"
#include "ui/controllers/components/EquipPickerProtocal.h"
#include "ui/views/bag/EquipInfoAlertLayer.h"
#include "ui/views/bag/EquipPickerLayer.h"

namespace mj {

void GameControllerBase::bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) {
  if (auto* component = findComponent<EquipNodeProtocal>()) {
    component->bagEquipNodeDidClickedCell(panel, cell, cell.getData(), cell.getPartId());
  }
}

void GameControllerBase::equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) {
  if (auto* component = findComponent<EquipPickerProtocal>()) {
    component->equipPickerDidClickedCell(picker, cell.getData(), cell.getIsUninstall());
  }
}

void GameControllerBase::handleEquipAnswer(const BusPayload&) {
  auto alerts = getAlertRootLayer();
  const auto open = alerts ? std::dynamic_pointer_cast<EquipInfoAlertLayer>(alerts->getAlertLayerWithId(AlertId::kEquipInfo))
                           : nullptr;
  if (open) open->getEquipNode()->reloadData();
}

}  // namespace mj
