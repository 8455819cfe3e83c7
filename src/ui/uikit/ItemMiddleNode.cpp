/*
 * Shows an item's middle picture straight on the node, falling back to the default image when
 * there is no record, catalogue row or address.
 */
#include "ui/uikit/ItemMiddleNode.h"

#include "services/configs/ImageResConfig.h"

namespace mj {

ItemMiddleNode::ItemMiddleNode() : ItemIconBase(pf::Size(kSize, kSize), ImageResConfig::ICON_D_LOAD_PNG) {
  // The image is anchored at its centre, so half the size on both axes makes it fill the node.
  iconImage_->setPosition(pf::Vec2(kSize / 2, kSize / 2));
  addChild(iconImage_);
}

void ItemMiddleNode::resetData(const ItemDataPtr& item) {
  data_ = item;
  const ItemDataPtr row = configOf(item);
  showIcon(row ? row->getMiddleIconUrl() : std::nullopt);
}

std::shared_ptr<ItemMiddleNode> ItemMiddleNode::setDefaultImage(const std::string& name) {
  applyDefaultImage(name);
  return std::static_pointer_cast<ItemMiddleNode>(shared_from_this());
}

}  // namespace mj
