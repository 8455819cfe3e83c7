/*
 * Shows an item's small picture inside a clip centred on the node; a record without a catalogue
 * row has no address and shows the default.
 */
#include "ui/uikit/ItemSmallNode.h"

namespace mj {

ItemSmallNode::ItemSmallNode() : ItemIconBase(pf::Size(kSize, kSize)) {
  auto clip = newOctagonClip(pf::Size(kSize - 2, kSize - 2), 1);
  clip->setPosition(pf::Vec2(kSize / 2, kSize / 2));
  addChild(clip);
  // The image keeps its position at the clip's origin, which is already the icon's centre.
  clip->addChild(iconImage_);
}

void ItemSmallNode::resetData(const ItemDataPtr& item) {
  data_ = item;
  const ItemDataPtr row = configOf(item);
  showIcon(row ? row->getSmallIconUrl() : std::nullopt);
}

std::shared_ptr<ItemSmallNode> ItemSmallNode::setDefaultImage(const std::string& name) {
  applyDefaultImage(name);
  return std::static_pointer_cast<ItemSmallNode>(shared_from_this());
}

}  // namespace mj
