/*
 * Turns a click in the equipment picker into an install or uninstall request to the bag manager,
 * for the slot named by the dialog's partId.
 */
#include "ui/controllers/components/EquipPickerProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/Log.h"

namespace mj {

void EquipPickerProtocal::equipPickerDidClickedCell(AlertLayerBase& picker, const ItemDataPtr& item, bool isUninstall) {
  print_app("EquipPickerProtocal:equipPickerDidClickedCell");
  auto bag = gMgr().getBagManager();
  const pf::Table part = AlertLayerProtocal::fieldOf(picker, "partId");
  // A partId that is missing or not a number becomes nullopt; an install still goes out with it,
  // while an uninstall is dropped and only hides the picker.
  const std::optional<int> partId = part.is_number() ? std::optional<int>(part.get<int>()) : std::nullopt;
  if (item) {
    if (!bag->isEnableInstall(*item).enable) return ItemDialogSupport::toast(kLevelTooLowText);
    const SendResult sent = bag->requestInstallEquip(ItemDialogSupport::playerId(), partId, item);
    if (!sent && !sent.message.empty()) ItemDialogSupport::toast(sent.message);
    picker.hide(false);
  } else if (isUninstall) {
    if (partId) {
      // An empty slot gives no record, so the request then carries a null item.
      const EquipDataPtr worn = bag->getEquipWithPartId(*partId);
      bag->requestUninstallEquip(ItemDialogSupport::playerId(), partId, worn ? worn->getItemData() : nullptr);
    }
    picker.hide(false);
  }
}

}  // namespace mj
