/*
 * Supplies the building blocks from which derived gift dialogs put together their body. buildBody
 * has to run first, because addGiftRow and addButton add their nodes to the root node, and
 * setStartShowPos does nothing while there is none. Cells and labels are made by static helpers
 * that touch no dialog state, so they can be used on their own.
 */
#include "ui/views/package/GiftPackageAlertBase.h"

#include "services/ManagerRegistry.h"
#include "services/models/item/ItemManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/reward/RewardEffects.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Layout.h"

namespace mj {
namespace {

constexpr float kButtonY = 56;
constexpr float kPlateY = -52;
const pf::Vec2 kBubblePos(30, 32);
constexpr int kBackgroundZ = 0, kCellZ = 2, kButtonZ = 3;

// Item pictures are downloaded; until then the currencies show their own, other items the default.
std::string defaultItemPicture(const ItemDataPtr& item) {
  const std::string currency = item ? RewardEffects::currencyIcon(item->getId()) : std::string();
  return currency.empty() ? "#public_icon_item_default.png" : currency;
}

}  // namespace

GiftPackageAlertBase::GiftPackageAlertBase() {
  KitAtlas::addPlist(kPlist);
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

pf::NodePtr GiftPackageAlertBase::buildBody() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto panel = pf::Layout::create();
  panel->setContentSize(pf::Size(kWidth, kHeight));
  panel->setTouchEnabled(true);
  // The panel covers the whole body and keeps touches on it from reaching what lies beneath.
  panel->setSwallowTouches(true);
  root->addChild(panel, kBackgroundZ);
  auto background = pf::Sprite::create("#package_gift_bg.png");
  background->setPosition(kWidth / 2, kHeight / 2);
  root->addChild(background, kBackgroundZ);
  return root;
}

void GiftPackageAlertBase::setStartShowPos(const pf::Vec2& position) {
  const auto& root = getRootNode();
  if (!root) return;
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Size body = root->getContentSize();
  root->setPosition(position);
  // Offsets the anchor by the point's distance from the screen centre, in units of the body size.
  // On a 1280 by 720 screen the point (980, 130) gives the anchor (1, 0), so the 680 by 460 body
  // spans 300 to 980 and 130 to 590, centred on (640, 360).
  root->setAnchorPoint(pf::Vec2(0.5f + (position.x - screen.width / 2) / body.width,
                                0.5f + (position.y - screen.height / 2) / body.height));
}

pf::LabelPtr GiftPackageAlertBase::giftNameLabel(const ItemDataPtr& itemData) {
  if (!itemData) return nullptr;
  const ItemDataPtr config = gMgr().getItemManager()->getItemConfigDataWithId(itemData->getId());
  if (!config) return nullptr;
  auto label = pf::Label::createWithSystemFont(config->getNameWithCount(itemData->getCount()), "", kNameFontSize,
                                               pf::Size(), pf::TextHAlignment::Center);
  // The width must be set before the height is measured, since wrapping decides the height. A name
  // exactly 40 tall keeps the larger font.
  label->setWidth(kNameWidth);
  if (label->getContentSize().height > kNameMaxHeight) label->setFontSize(kNameSmallFontSize);
  return label;
}

pf::NodePtr GiftPackageAlertBase::getGiftCell(const ItemDataPtr& itemData) {
  auto cell = pf::Node::create();
  auto icon = std::make_shared<ItemNode>();
  icon->setDefaultImage(defaultItemPicture(itemData));
  icon->resetData(itemData);
  icon->setScale(kItemScale);
  cell->addChild(icon);
  // Plate and name come together: without a label the cell shows just icon and bubble.
  if (auto name = giftNameLabel(itemData)) {
    auto plate = pf::Sprite::create("#package_gift_name_bg.png");
    plate->setPosition(0, kPlateY);
    cell->addChild(plate, 1);
    name->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    name->setPosition(0, kPlateY);
    name->setName("name");
    cell->addChild(name, 2);
  }
  auto bubble = pf::Sprite::create("#package_gift_bubble.png");
  bubble->setPosition(kBubblePos);
  cell->addChild(bubble, 3);
  return cell;
}

void GiftPackageAlertBase::addGiftRow(const ItemDataArr& items, float y) {
  const float spacing = items.size() >= 4 ? kNarrowSpacing : kWideSpacing;
  // Three items stand at 190, 340 and 490; four use the narrow spacing and stand at 172, 284, 396
  // and 508. The size becomes a float before 1 is subtracted, so an empty list does not wrap
  // around, and the loop then adds nothing.
  const float first = kWidth / 2 - spacing * (static_cast<float>(items.size()) - 1) / 2;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto cell = getGiftCell(items[i]);
    cell->setPosition(first + spacing * static_cast<float>(i), y);
    getRootNode()->addChild(cell, kCellZ);
    // Appended without clearing, so a second row follows the first in getGiftCells.
    giftCells_.push_back(cell);
  }
}

VKButtonPtr GiftPackageAlertBase::addButton(int type, const std::string& title, float x) {
  auto button = ButtonHelper::createButtonWithType(type, title);
  // Callers must expect null when no button could be made for the type.
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(x, kButtonY);
  getRootNode()->addChild(button, kButtonZ);
  return button;
}

}  // namespace mj
