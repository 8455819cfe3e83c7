#pragma once
#include <cstdint>
#include <string>

#include "services/models/item/ItemData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "platform/base/Geometry.h"
#include "platform/base/Table.h"

namespace mj {

class ControllerBase;

// What the bag and item components share: they keep no state and reach the screen through the
// application's current controller, and the item dialogs carry their bag item as {id, count}.
class ItemDialogSupport {
 public:
  // The application's current controller; nullptr while none is up.
  static ControllerBase* current();
  // `kUid` of the local data, 0 without one.
  static std::int64_t playerId();
  // The bag item a dialog was opened with; none without one.
  static ItemDataPtr itemOf(const AlertLayerBase& dialog);
  // The dialog of that class with the item and further parameters, pushed on the current screen's
  // dialog stack; none without a screen.
  static AlertLayerBasePtr push(const std::string& name, const ItemData& item, pf::Table params = pf::Table::object());
  static pf::Table rectTable(const pf::Rect& rect);
  // The cell's rectangle on screen: its world origin and its size as drawn.
  static pf::Rect cellRect(const pf::Node& cell);
  static void toast(const std::string& text);
  static void toastById(int toastId);
};

}  // namespace mj
