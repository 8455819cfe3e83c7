/*
 * Shows the store manager's tabs in a one-column grid and tracks which tab is chosen. create()
 * takes the list once; reloadListView() sizes the grid and has it ask gridCellAtIndex() for cells,
 * which compare their tab with the chosen id. A tap moves the light, stores the id and then tells
 * the target. The menu must be placed before a reload, as its y position decides the grid's
 * height.
 */
#include "ui/views/store/StoreTabMenuNode.h"

#include "services/ManagerRegistry.h"
#include "ui/views/store/StoreViewTargets.h"

namespace mj {

StoreTabMenuNodePtr StoreTabMenuNode::create(const pf::Size& size) {
  auto menu = std::make_shared<StoreTabMenuNode>();
  menu->setContentSize(size);
  menu->dataSource_ = gMgr().getStoreManager()->getTabDataArr();
  menu->grid_ = std::make_shared<GridViewLayer>();
  menu->grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(menu));
  menu->grid_->setColumn(1);
  menu->grid_->setCellSize(pf::Size(StoreTabCell::kWidth, StoreTabCell::kHeight));
  menu->grid_->setViewPaddingRect(pf::Rect(0, kTopPadding, 0, 0));
  menu->grid_->setIsFillTopDown(true);
  menu->grid_->setAutoEnableScroll(true);
  menu->grid_->setSize(pf::Size(StoreTabCell::kWidth, size.height));
  menu->addChild(menu->grid_);
  return menu;
}

void StoreTabMenuNode::reloadListView() {
  selectedCell_.reset();
  if (dataSource_.empty()) {
    grid_->setCellNumber(0);
    grid_->reloadView(std::nullopt, false);
    return;
  }
  const float height = getContentSize().height;
  const float tabsHeight = static_cast<float>(dataSource_.size()) * StoreTabCell::kHeight;
  // The menu's top, in the parent, less what is kept free at the screen's bottom.
  const float room = getPositionY() + height - kBottomKeep;
  // With height 515 at y 0 the room is 465. Four tabs take 384, so the grid is 399 high; five take
  // 480 and it gets the full 515. The 15 extra points exceed the top padding of 12, so a short
  // column fits without scrolling.
  const float gridHeight = tabsHeight < room ? tabsHeight + kExtraHeight : height;
  grid_->setSize(pf::Size(StoreTabCell::kWidth, gridHeight));
  // Keeps the grid's top at the menu's top: a grid of 399 in a menu of 515 starts at 116.
  grid_->setPosition(0, height - gridHeight);
  grid_->setCellNumber(static_cast<int>(dataSource_.size()));
  grid_->reloadView(std::nullopt, false);
}

pf::NodePtr StoreTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  auto cell = StoreTabCell::create();
  cell->resetData(dataSource_[index - 1]);
  // A weak pointer, since the menu owns the chosen cell and through it this listener.
  std::weak_ptr<StoreTabMenuNode> self = std::static_pointer_cast<StoreTabMenuNode>(shared_from_this());
  cell->setClickedListener([self](VKButton& button, bool) {
    if (auto menu = self.lock()) menu->cellOnClicked(static_cast<StoreTabCell&>(button));
  });
  const bool chosen = dataSource_[index - 1]->getTId() == selectedTabId_;
  cell->setSelected(chosen);
  cell->setLocalZOrder(chosen ? kChosenZ : kRestingZ);
  if (chosen) selectedCell_ = cell;
  return cell;
}

void StoreTabMenuNode::cellOnClicked(StoreTabCell& cell) {
  // A tap on the tab already chosen ends here, so the target hears of changes only.
  if (!cell.getData() || cell.getData()->getTId() == selectedTabId_) return;
  const auto keepAlive = shared_from_this();
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(kRestingZ);
  }
  selectedCell_ = std::static_pointer_cast<StoreTabCell>(cell.shared_from_this());
  selectedCell_->setSelected(true);
  selectedCell_->setLocalZOrder(kChosenZ);
  // Stored before the target is told, so a target that reads the menu's id gets the new one.
  selectedTabId_ = cell.getData()->getTId();
  const StoreTabDataPtr tab = cell.getData();
  if (auto target = target_.as<StoreTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, *tab);
}

}  // namespace mj
