#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "services/models/equip/EquipData.h"
#include "platform/engine/Node.h"

namespace mj {

// Answers the equipment slots, on the bag screen and at a table. On the bag screen a slot holding
// equipment opens the worn item's detail; any other slot, or any slot elsewhere, opens the
// equipment picker beside it unless too many dialogs are open already.
class EquipNodeProtocal : public ControllerComponent {
 public:
  EquipNodeProtocal() : ControllerComponent("EquipNodeProtocal") {}

  // `equip` is the slot's equipment record, none for an empty slot. False when the picker was
  // refused for the dialogs already open.
  bool bagEquipNodeDidClickedCell(pf::Node& equipNode, pf::Node& cell, const EquipDataPtr& equip, int partId);
};

}  // namespace mj
