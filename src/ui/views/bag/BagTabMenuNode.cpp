/*
 * Shows the bag's tabs in a scrolling column and keeps one of them marked. The grid asks
 * `gridCellAtIndex` for the cells, and `select` moves the mark between them. A tap also informs
 * the target, whereas `setSelectedTabId` changes the mark silently.
 */
#include "ui/views/bag/BagTabMenuNode.h"

#include "ui/views/bag/BagViewTargets.h"

namespace mj {
namespace {

// Tabs touch each other, so the selected one is raised above its neighbours.
constexpr int kCellZ = 1;
constexpr int kSelectedZ = 2;

}  // namespace

BagTabMenuNodePtr BagTabMenuNode::create(const BagManager::BagTabDataArr& tabs, float height) {
  auto menu = std::make_shared<BagTabMenuNode>(tabs);
  menu->layOut(height);
  return menu;
}

// One column without spacing, filled top down; the grid scrolls only when the tabs are taller
// than the column.
void BagTabMenuNode::layOut(float height) {
  const pf::Size size(BagTabCell::kWidth, height);
  setContentSize(size);
  grid_ = std::make_shared<GridViewLayer>();
  // `shared_from_this` needs an owning pointer, which is why `create` calls this after
  // construction.
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->setColumn(1);
  grid_->setCellNumber(static_cast<int>(dataSource_.size()));
  grid_->setCellSize(pf::Size(BagTabCell::kWidth, BagTabCell::kHeight));
  grid_->setIsFillTopDown(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setAutoEnableScroll(true);
  grid_->setSize(size);
  addChild(grid_);
  grid_->reloadView(std::nullopt, false);
}

pf::NodePtr BagTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts from 1: with five tabs, indices 1 to 5 map to entries 0 to 4.
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  auto cell = BagTabCell::create();
  cell->resetData(dataSource_[static_cast<std::size_t>(index - 1)]);
  cell->setClickedListener([this](VKButton& button, bool) { cellOnClicked(static_cast<BagTabCell&>(button)); });
  cells_.push_back(cell);
  if (cell->getData() && cell->getData()->getTId() == selectedTabId_) select(cell);
  return cell;
}

void BagTabMenuNode::setSelectedTabId(int tabId) {
  // The id is stored even if no cell has it yet, and `gridCellAtIndex` then marks the matching
  // cell when it is made.
  selectedTabId_ = tabId;
  for (const auto& cell : cells_) {
    if (cell->getData() && cell->getData()->getTId() == tabId) select(cell);
  }
}

void BagTabMenuNode::select(const BagTabCellPtr& cell) {
  if (selectedTabCell_ && selectedTabCell_ != cell) {
    selectedTabCell_->setSelected(false);
    selectedTabCell_->setLocalZOrder(kCellZ);
  }
  selectedTabCell_ = cell;
  cell->setSelected(true);
  cell->setLocalZOrder(kSelectedZ);
}

void BagTabMenuNode::cellOnClicked(BagTabCell& cell) {
  if (!cell.getData() || cell.getData()->getTId() == selectedTabId_) return;
  // Finds the shared pointer belonging to the tapped cell, since `select` keeps one.
  for (const auto& each : cells_) {
    if (each.get() == &cell) select(each);
  }
  // The new id is stored before the target is told, so a target that asks or reloads sees the new
  // state. The local pointer keeps the tab's data alive during that call.
  selectedTabId_ = cell.getData()->getTId();
  const BagTabDataPtr tab = cell.getData();
  if (auto target = target_.as<BagTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, *tab);
}

}  // namespace mj
