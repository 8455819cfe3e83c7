#include "ui/controllers/components/EquipNodeProtocal.h"

#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "ui/controllers/components/ItemListViewProtocal.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "services/utils/Log.h"

namespace mj {

bool EquipNodeProtocal::bagEquipNodeDidClickedCell(pf::Node& equipNode, pf::Node& cell, const EquipDataPtr& equip,
                                                   int partId) {
  print_app("EquipNodeProtocal:bagEquipNodeDidClickedCell");
  ControllerBase* controller = ItemDialogSupport::current();
  if (!controller || !controller->getAlertRootLayer()) return true;
  if (equip && controller->getClassName() == "BagController") {
    if (const auto& worn = equip->getItemData()) ItemListViewProtocal::showItemDetail(cell, *worn);
    return true;
  }
  // The equipment node shown as a dialog of its own counts as one of the open dialogs.
  const int limit = equipNode.getParent() == controller->getAlertRootLayer().get() ? 1 : 2;
  const int open = controller->getAlertCount();
  if (open > limit) {
    print_app("已经显示了%d个弹框, 不出现装备选择弹框", open);
    return false;
  }
  // The picker's copy of the slot is centred on this rectangle, so it must be the slot as drawn.
  const pf::Rect rect = ItemDialogSupport::cellRect(cell);
  auto picker = AlertViewRegistry::createView(
      "EquipPickerLayer", {std::nullopt, {{"partId", partId}, {"itemCellRect", ItemDialogSupport::rectTable(rect)}}, nullptr});
  if (picker) controller->getAlertRootLayer()->pushAlertLayer(picker);
  return true;
}

}  // namespace mj
