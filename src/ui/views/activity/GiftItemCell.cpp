/*
 * Lays out one gift item as layers in a square cell: icon, backing for the name, name, then
 * bubble, with z-orders 1 to 4. All the work is done in the constructor. The name and its backing
 * are made only when the item manager knows the item's id.
 */
#include "ui/views/activity/GiftItemCell.h"

#include <algorithm>

#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/models/item/ItemManager.h"
#include "ui/views/bag/BagDialogParts.h"

namespace mj {

GiftItemCell::GiftItemCell(const ItemDataPtr& item, bool namePlate) {
  setContentSize(pf::Size(kSize, kSize));
  icon_ = std::make_shared<ItemNode>(pf::Table{{"needCount", false}});
  icon_->setDefaultImage(BagDialogParts::kDefaultItemIcon);
  icon_->resetData(item);
  icon_->setScale(0.8f);
  icon_->setPosition(kSize / 2, kSize / 2 + 6);
  addChild(icon_, 1);
  // A null item gives a null row, so the item is not read further down.
  const ItemDataPtr row = item ? gMgr().getItemManager()->getItemConfigDataWithId(item->getId()) : nullptr;
  if (row) {
    // Wrapped in the box under the icon; a name that takes more than two lines there takes the
    // small size.
    const std::string text = row->getNameWithCount(item->getCount());
    name_ = pf::Label::createWithSystemFont(text, "", 15);
    name_->setAlignment(pf::TextHAlignment::Center);
    name_->setWidth(kNameWidth);
    // The width has to be set first, because the height depends on where the text wraps.
    if (name_->getContentSize().height > kNameMaxHeight) name_->setFontSize(11);
    name_->setTextColor(pf::Color4B(255, 255, 255, 255));
    name_->setPosition(kSize / 2, 26);
    if (namePlate) {
      auto plate = pf::Sprite::create("image/offer/package_name_plate.png");
      plate->setPosition(kSize / 2, 26);
      addChild(plate, 2);
    } else {
      // The wrapped label cannot give the width of the text on one line, so a second label without
      // a width measures it, at the font size chosen above.
      const float textWidth = pf::Label::createWithSystemFont(text, "", name_->getFontSize())->getContentSize().width;
      const float width = std::min(kNameWidth, textWidth);
      // Adds 4 on each side: a text 50 wide gives a strip from 40 to 98, and one of 90 or more
      // gives 20 to 118.
      const float left = kSize / 2 - width / 2 - 4, right = kSize / 2 + width / 2 + 4;
      auto strip = pf::DrawNode::create();
      strip->drawPolygon({pf::Vec2(left, 16), pf::Vec2(right, 16), pf::Vec2(right, 36), pf::Vec2(left, 36)},
                         pf::Color4F{0, 0, 0, 0.55f}, 0, pf::Color4F{0, 0, 0, 0});
      addChild(strip, 2);
    }
    addChild(name_, 3);
  }
  auto bubble = pf::Sprite::create("image/offer/package_gift_bubble.png");
  bubble->setScale(1.1f);
  bubble->setPosition(kSize / 2, kSize / 2);
  addChild(bubble, 4);
}

}  // namespace mj
