/*
 * Builds a slot button from a background, an item node and, by option, a fill mark and a caption,
 * then refreshes them from the equipment it is given. The nodes are made once in build; resetData
 * swaps the data shown and ends by recomputing the mark, which depends on both the data and the
 * bag.
 */
#include "ui/views/bag/EquipCell.h"

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"

namespace mj {
namespace {

constexpr float kLabelGap = 16;

}  // namespace

// The constructor only stores the options. A cell made without this method has no item node, which
// resetData dereferences.
EquipCellPtr EquipCell::create(const Options& options) {
  auto cell = std::make_shared<EquipCell>(options);
  cell->build();
  return cell;
}

void EquipCell::build() {
  const pf::Vec2 centre(kSize / 2, kSize / 2);
  auto root = std::make_shared<pf::Node>();
  root->setContentSize(pf::Size(kSize, kSize));
  root->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  root->setPosition(centre);
  auto background = pf::Sprite::create(kBackground);
  background->setPosition(centre);
  root->addChild(background);
  itemNode_ = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
  const auto part = gMgr().getBagManager()->getEquipPartDataWithId(options_.partId);
  // An unknown part id gives no record; the slot then has no icon of its own and an empty caption.
  if (part && !part->getIcon().empty()) itemNode_->setDefaultImage("#" + part->getIcon());
  itemNode_->setScale(kItemScale);
  itemNode_->setPosition(centre);
  root->addChild(itemNode_, 1);
  if (options_.needMarkNew) {
    newMark_ = pf::Sprite::create(kFillFrame);
    newMark_->setPosition(centre);
    newMark_->setVisible(false);
    root->addChild(newMark_, 2);
  }
  setContentSize(pf::Size(kSize, kSize));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(root);
  setNormalBackground(root);
  setOnBackground(root);
  setOnScale(kPressedScale);
  if (options_.needName) {
    label_ = pf::Label::createWithSystemFont(part ? part->getName() : "", "", kFontSize);
    label_->setTextColor(pf::Color4B(255, 255, 255, 255));
    label_->enableOutline(pf::Color4B(40, 20, 0, 255), 2);
    // The caption's centre lies 16 below the cell's bottom edge, and it is a child of the cell
    // rather than of the background root.
    label_->setPosition(kSize / 2, -kLabelGap);
    addChild(label_, 1);
  }
}

void EquipCell::resetData(const EquipDataPtr& equip) {
  data_ = equip;
  const ItemDataPtr& worn = equip ? equip->getItemData() : nullptr;
  if (worn) {
    // The count is taken from the bag before the item node reads the item, because that node was
    // made with needCount.
    worn->setCount(gMgr().getBagManager()->getItemCount(worn->getId()));
    itemNode_->resetData(worn);
  } else {
    itemNode_->resetData(nullptr);
  }
  updateMarkNew();
}

void EquipCell::updateMarkNew() {
  if (!newMark_) return;
  const bool empty = !data_ || !data_->getItemData();
  // A filled slot hides the mark without asking the bag.
  newMark_->setVisible(empty && gMgr().getBagManager()->isEmptyPartAndEnableInstall(options_.partId));
}

EquipCell& EquipCell::setLabelVisible(bool visible) {
  if (label_) label_->setVisible(visible);
  return *this;
}

bool EquipCell::containsWorldPoint(const pf::Vec2& worldPoint) const {
  return VKButton::containsWorldPoint(worldPoint) && (!touchArea_ || touchArea_(worldPoint));
}

}  // namespace mj
