#pragma once
#include <functional>
#include <optional>
#include <string>

#include "services/models/item/ItemData.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"
#include "platform/render/Label.h"

namespace mj {

// What the bag's dialogs share: the item they were opened with, its catalogue row, the colour of
// its name, and their standard buttons and texts.
class BagDialogParts {
 public:
  // The bag item of the parameters ({item} from the bag screen, {data} when a form opens again);
  // none without one.
  static ItemDataPtr itemOf(const pf::Table& params);
  // The catalogue row of the item; none without an item or a row.
  static ItemDataPtr rowOf(const ItemDataPtr& item);
  // The quality's font colour of the row, else the fallback.
  static pf::Color3B nameColorOf(const ItemDataPtr& row, const pf::Color3B& fallback);
  // A button of the button table, centred on its position, calling `onClick`.
  static VKButtonPtr button(int typeId, const std::string& title, std::function<void()> onClick);
  static pf::LabelPtr label(const std::string& text, float fontSize, const pf::Color4B& colour);
  // An item icon that shows the default picture until (or unless) the item's own arrives.
  static std::shared_ptr<ItemNode> itemNode(bool needCount);

  static constexpr const char* kDefaultItemIcon = "#public_icon_item_default.png";
};

}  // namespace mj
