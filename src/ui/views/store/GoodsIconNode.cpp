/*
 * Shows one goods picture through two children built up front, a net image and an item icon, both
 * set up with the same placeholder. Each reset picks one child, feeds only that one, hides the
 * other and resizes the node, so a parent should read the node's size after the reset.
 */
#include "ui/views/store/GoodsIconNode.h"

#include "services/configs/ImageResConfig.h"

namespace mj {

GoodsIconNode::GoodsIconNode(const pf::Size& size) : size_(size) {
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  netImage_ = std::make_shared<NetImage>(std::nullopt, std::string(ImageResConfig::ICON_D_LOAD_PNG));
  netImage_->setContentSize(size);
  netImage_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(netImage_);
  itemIcon_ = std::make_shared<ItemNode>();
  itemIcon_->setDefaultImage(ImageResConfig::ICON_D_LOAD_PNG);
  itemIcon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(itemIcon_);
}

void GoodsIconNode::resetData(const std::shared_ptr<const GoodsData>& goods, bool preferItem) {
  data_ = goods;
  const ItemDataPtr item = goods ? goods->getItemConfig() : nullptr;
  // Null goods count as having no address; their item is null too, so they end at the net image
  // without a URL.
  const bool noAddress = !goods || goods->getIcon().empty() || goods->getIconUrl().empty();
  const bool useItem = item && (preferItem || noAddress);
  // Starts from the constructor's size, not the current one, so a reset after an item icon gets
  // the full size back.
  pf::Size shown = size_;
  if (useItem) {
    // The shown square has the node's height as its side: a 120 × 90 node shows a 90 × 90 icon.
    const float scale = size_.height / ItemNode::kSize;
    itemIcon_->resetData(item);
    itemIcon_->setScale(scale);
    shown = pf::Size(ItemNode::kSize * scale, ItemNode::kSize * scale);
  } else {
    netImage_->setUrl(goods && !goods->getIcon().empty() ? std::optional<std::string>(goods->getIconUrl()) : std::nullopt);
  }
  itemIcon_->setVisible(useItem);
  netImage_->setVisible(!useItem);
  setContentSize(shown);
  itemIcon_->setPosition(shown.width / 2, shown.height / 2);
  netImage_->setPosition(shown.width / 2, shown.height / 2);
}

}  // namespace mj
