#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "services/models/item/ItemData.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the equipment picker of a slot (its `partId`): an item cell puts the item on, the take-off
// cell takes off what the slot wears. A level too low keeps the picker open with a toast.
class EquipPickerProtocal : public ControllerComponent {
 public:
  static constexpr const char* kLevelTooLowText = "等级不足，可前往商城购买经验";

  EquipPickerProtocal() : ControllerComponent("EquipPickerProtocal") {}

  // `item` is the cell's item, none for the take-off cell (`isUninstall`) and empty cells.
  void equipPickerDidClickedCell(AlertLayerBase& picker, const ItemDataPtr& item, bool isUninstall);
};

}  // namespace mj
