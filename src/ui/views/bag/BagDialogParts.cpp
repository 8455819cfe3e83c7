/*
 * Stateless helpers that lead from a dialog's parameters to the item, on to its catalogue row and
 * the colour of its name, and that build the dialogs' common widgets.
 */
#include "ui/views/bag/BagDialogParts.h"

#include "services/ManagerRegistry.h"
#include "services/models/item/ItemManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/base/TableReader.h"

namespace mj {

ItemDataPtr BagDialogParts::itemOf(const pf::Table& params) {
  const pf::Table& item = pf::TableReader::field(params, "item");
  // "item" wins when it is an object; otherwise "data" is used.
  return ItemData::create(item.is_object() ? item : pf::TableReader::field(params, "data"));
}

ItemDataPtr BagDialogParts::rowOf(const ItemDataPtr& item) {
  return item ? gMgr().getItemManager()->getItemConfigDataWithId(item->getId()) : nullptr;
}

pf::Color3B BagDialogParts::nameColorOf(const ItemDataPtr& row, const pf::Color3B& fallback) {
  if (!row) return fallback;
  const ItemQualityDataPtr quality = gMgr().getItemManager()->getItemQualityDataWithId(row->getQuality());
  // Falls back both when the quality is unknown and when it has no font colour.
  return quality && quality->getFontColorData() ? *quality->getFontColorData() : fallback;
}

VKButtonPtr BagDialogParts::button(int typeId, const std::string& title, std::function<void()> onClick) {
  VKButtonPtr made = ButtonHelper::createButtonWithType(typeId, title);
  // No button for this type gives null, so callers must test the result before placing it.
  if (!made) return nullptr;
  made->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The callback is called unchecked; an empty std::function would throw at the tap.
  made->setClickedListener([onClick = std::move(onClick)](VKButton&, bool) { onClick(); });
  return made;
}

pf::LabelPtr BagDialogParts::label(const std::string& text, float fontSize, const pf::Color4B& colour) {
  auto made = pf::Label::createWithSystemFont(text, "", fontSize);
  made->setTextColor(colour);
  return made;
}

std::shared_ptr<ItemNode> BagDialogParts::itemNode(bool needCount) {
  auto icon = std::make_shared<ItemNode>(pf::Table{{"needCount", needCount}});
  icon->setDefaultImage(kDefaultItemIcon);
  return icon;
}

}  // namespace mj
