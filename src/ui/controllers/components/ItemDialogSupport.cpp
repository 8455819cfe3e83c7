/*
 * Gives the item components their common access to the current screen, the local player id and the
 * item a dialog carries. push() and itemOf() are a pair: the first writes the item into the
 * dialog's parameters under `item`, the second rebuilds it from the field of that name. The screen
 * is looked up afresh on each call, and without one the dialogs and toasts are silently dropped.
 */
#include "ui/controllers/components/ItemDialogSupport.h"
#include "ui/controllers/ControllerContext.h"

#include "ui/uikit/AppContext.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {

ControllerBase* ItemDialogSupport::current() {
  // The raw pointer does not own the controller, so use it at once and do not store it.
  return currentController().get();
}

std::int64_t ItemDialogSupport::playerId() {
  const pf::Table uid = VKData().value(kUid, pf::Table());
  return uid.is_number() ? uid.get<std::int64_t>() : 0;
}

ItemDataPtr ItemDialogSupport::itemOf(const AlertLayerBase& dialog) {
  return ItemData::create(AlertLayerProtocal::fieldOf(dialog, "item"));
}

AlertLayerBasePtr ItemDialogSupport::push(const std::string& name, const ItemData& item, pf::Table params) {
  ControllerBase* controller = current();
  if (!controller || !controller->getAlertRootLayer()) return nullptr;
  // Written last, so an `item` entry in the caller's parameters is replaced.
  params["item"] = item.toTable();
  AlertLayerBasePtr dialog = AlertViewRegistry::createView(name, {std::nullopt, std::move(params), nullptr});
  // A dialog that could not be created is not pushed, and the caller gets the null back.
  if (dialog) controller->getAlertRootLayer()->pushAlertLayer(dialog);
  return dialog;
}

pf::Table ItemDialogSupport::rectTable(const pf::Rect& rect) {
  return {{"x", rect.origin.x}, {"y", rect.origin.y}, {"width", rect.size.width}, {"height", rect.size.height}};
}

pf::Rect ItemDialogSupport::cellRect(const pf::Node& cell) {
  // Both corners through the whole chain of parents, so every scale on the way counts.
  const pf::Size size = cell.getContentSize();
  const pf::Vec2 origin = cell.convertToWorldSpace({0, 0});
  const pf::Vec2 far = cell.convertToWorldSpace({size.width, size.height});
  // The size is the distance between the corners: a 100 x 40 cell drawn at half scale from (20,
  // 30) has its far corner at (70, 50), which gives 50 x 20.
  return {origin.x, origin.y, far.x - origin.x, far.y - origin.y};
}

void ItemDialogSupport::toast(const std::string& text) {
  ControllerBase* controller = current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(text);
}

void ItemDialogSupport::toastById(int toastId) {
  ControllerBase* controller = current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToastByConfigId(toastId);
}

}  // namespace mj
