/*
 * Builds one bag square as a button whose layers are stacked once and afterwards only refilled,
 * shown or hidden. Cells come from `create`, because `build` makes the child nodes that
 * `resetData`, `updateMarkNew` and `setIsUninstall` use without a null check. The merge tick and
 * the red point are asked of the bag manager at each refresh, not stored with the item.
 */
#include "ui/views/bag/BagItemCell.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/bag/BagManager.h"
#include "ui/views/bag/BagDialogParts.h"

namespace mj {
namespace {

constexpr float kMarkInset = 18;
constexpr float kPointInset = 12;

}  // namespace

BagItemCellPtr BagItemCell::create(const Options& options) {
  auto cell = std::make_shared<BagItemCell>(options);
  cell->build();
  return cell;
}

BagItemCell::BagItemCell(const Options& options) : VKButton(pf::Table{{"isSwallowTouches", false}}), options_(options) {}

void BagItemCell::build() {
  const pf::Size size(kSize, kSize);
  const pf::Vec2 centre(kSize / 2, kSize / 2);
  auto root = std::make_shared<pf::Node>();
  root->setContentSize(size);
  root->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  root->setPosition(centre);
  if (options_.needBg) {
    auto background = pf::Sprite::create(kBackground);
    background->setPosition(centre);
    root->addChild(background);
  }
  itemNode_ = BagDialogParts::itemNode(options_.needCount);
  itemNode_->setScale(kItemScale);
  itemNode_->setPosition(centre);
  itemNode_->setVisible(false);
  root->addChild(itemNode_, 1);
  mergeMark_ = pf::Sprite::create(ImageResConfig::BAG_HECHENG_GOU_PNG);
  mergeMark_->setPosition(kMarkInset, kMarkInset);
  mergeMark_->setVisible(false);
  root->addChild(mergeMark_, 2);
  redPoint_ = std::make_shared<RedPointNode>();
  redPoint_->setPosition(kSize - kPointInset, kSize - kPointInset);
  root->addChild(redPoint_, 3);
  uninstallFrame_ = pf::Sprite::create(kUninstallFrame);
  uninstallFrame_->setPosition(centre);
  uninstallFrame_->setVisible(false);
  root->addChild(uninstallFrame_, 4);
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(root);
  // One node serves as both the resting and the pressed face, so a press changes the scale and not
  // the picture.
  setNormalBackground(root);
  setOnBackground(root);
  setOnScale(kPressedScale);
}

// Safe to call again on a cell in use: a null item hides the icon, the tick and the red point. The
// uninstall frame keeps its state, so a caller that reuses a cell must set it separately.
void BagItemCell::resetData(const ItemDataPtr& item) {
  data_ = item;
  itemNode_->setVisible(item != nullptr);
  if (item) itemNode_->resetData(item);
  // The item is tested first because the manager takes it by reference.
  mergeMark_->setVisible(item && gMgr().getBagManager()->isEnableMerge(*item).enable);
  updateMarkNew();
}

void BagItemCell::updateMarkNew() {
  if (options_.needPoint && data_ && gMgr().getBagManager()->isNeedMarkNew(*data_)) redPoint_->show();
  else redPoint_->hide();
}

void BagItemCell::setIsUninstall(bool isUninstall) {
  isUninstall_ = isUninstall;
  uninstallFrame_->setVisible(isUninstall);
}

}  // namespace mj
