/*
 * Shows the store manager's sub-tabs as one row of cells in a grid and keeps exactly one chosen
 * id. The list is taken once in create(); reloadListView() then makes the grid ask
 * gridCellAtIndex() for cells, which light themselves by the chosen id. A tap moves the light,
 * stores the new id and then tells the target. An owner that wants another start tab sets the id
 * before the reload.
 */
#include "ui/views/store/StoreSubTabMenuNode.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/store/StoreViewTargets.h"
#include "platform/engine/Director.h"

namespace mj {

StoreSubTabMenuNodePtr StoreSubTabMenuNode::create(std::optional<float> width) {
  auto menu = std::make_shared<StoreSubTabMenuNode>();
  const float w = width.value_or(pf::Director::getInstance().getVisibleSize().width);
  menu->setContentSize(pf::Size(w, kHeight));
  menu->dataSource_ = gMgr().getStoreManager()->getSubTabDataArr();
  auto band = CompatDisplay::newColorLayer(pf::Color4B(20, 10, 6, 150));
  band->setContentSize(pf::Size(w - 35, kHeight + 100));
  band->setPosition(35.f / 2, 0);  // from the bar up under the page top
  menu->addChild(band);
  const float needed = static_cast<float>(menu->dataSource_.size()) * kSlotWidth;
  menu->grid_ = std::make_shared<GridViewLayer>();
  // The grid needs this node as a shared object, which is why the setup is done here and not in a
  // constructor.
  menu->grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(menu));
  menu->grid_->setRow(1);
  menu->grid_->setCellSize(pf::Size(kSlotWidth, kSlotHeight));
  menu->grid_->setIsFillLeftRight(true);
  menu->grid_->setAutoEnableScroll(true);
  // Three sub-tabs need 364.5 points: in a width of 700 the grid is that wide and starts at
  // 167.75, in a width of 300 it is cut to 300 and starts at 0.
  const float gridWidth = std::min(needed, w);
  menu->grid_->setSize(pf::Size(gridWidth, kSlotHeight));
  menu->grid_->setPosition((w - gridWidth) / 2, 0);
  menu->addChild(menu->grid_, 1);
  return menu;
}

void StoreSubTabMenuNode::reloadListView() {
  // The old cell is let go first, so a tap after the reload can't dim a cell of the former row.
  selectedCell_.reset();
  grid_->setCellNumber(static_cast<int>(dataSource_.size()));
  grid_->reloadView(std::nullopt, false);
}

pf::NodePtr StoreSubTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  const int count = static_cast<int>(dataSource_.size());
  if (index < 1 || index > count) return nullptr;
  // Indexes start at 1. The last place is tested first, so a lone sub-tab gets type 2, the right
  // end.
  const int indexType = index == count ? 2 : index == 1 ? 1 : 3;
  auto cell = StoreSubTabCell::create(pf::Size(kCellWidth, kHeight), indexType);
  cell->resetData(dataSource_[index - 1]);
  // The menu holds its chosen cell and the cell holds this listener; a shared pointer here would
  // close the circle and keep both alive.
  std::weak_ptr<StoreSubTabMenuNode> self = std::static_pointer_cast<StoreSubTabMenuNode>(shared_from_this());
  cell->setClickedListener([self](VKButton& button, bool) {
    if (auto menu = self.lock()) menu->cellOnClicked(static_cast<StoreSubTabCell&>(button));
  });
  const bool chosen = dataSource_[index - 1]->getTId() == selectedTabId_;
  cell->setLit(chosen);
  cell->setLocalZOrder(chosen ? kChosenZ : kRestingZ);
  if (chosen) selectedCell_ = cell;
  return cell;
}

void StoreSubTabMenuNode::cellOnClicked(StoreSubTabCell& cell) {
  if (!cell.getData() || cell.getData()->getTId() == selectedTabId_) return;
  // The target may drop the menu while it handles the call below; this holds it until the method
  // returns.
  const auto keepAlive = shared_from_this();
  if (selectedCell_) {
    selectedCell_->setLit(false);
    selectedCell_->setLocalZOrder(kRestingZ);
  }
  selectedCell_ = std::static_pointer_cast<StoreSubTabCell>(cell.shared_from_this());
  selectedCell_->setLit(true);
  selectedCell_->setLocalZOrder(kChosenZ);
  selectedTabId_ = cell.getData()->getTId();
  const StoreTabDataPtr tab = cell.getData();
  if (auto target = target_.as<StoreSubTabMenuTarget>()) target->tabMenuDidSelectedSubTab(*this, *tab);
}

}  // namespace mj
