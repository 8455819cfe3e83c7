/*
 * Fills a one-column grid from the data rows and keeps track of the selected tab. The rows and the
 * selected id are set first; reloadListView then has the grid build its cells through
 * gridCellAtIndex, which selects the one with that id. Later changes go through selectCell, which
 * is silent, or cellOnClicked, which also tells the target.
 */
#include "ui/views/package/PackageReturnTabMenuNode.h"

#include "platform/base/TableReader.h"

namespace mj {
namespace {

const pf::Size kCellSize(200, 90);
constexpr int kCellZ = 1, kSelectedZ = 2;

}  // namespace

PackageReturnTabMenuNode::PackageReturnTabMenuNode(const pf::Table& params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  size_ = pf::Size(pf::TableReader::fieldOr(size, "width", 220.0f), pf::TableReader::fieldOr(size, "height", 440.0f));
  setContentSize(size_);
}

std::shared_ptr<PackageReturnTabMenuNode> PackageReturnTabMenuNode::create(const pf::Table& params) {
  auto menu = std::make_shared<PackageReturnTabMenuNode>(params);
  // Kept out of the constructor because build() needs shared_from_this().
  menu->build();
  return menu;
}

void PackageReturnTabMenuNode::build() {
  list_ = std::make_shared<GridViewLayer>();
  list_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  list_->setColumn(1);
  list_->setCellSize(kCellSize);
  list_->setCellPaddingSize(pf::Size(0, 12));
  list_->setOnceUpdateCellCount(-1);
  list_->setSize(size_);
  addChild(list_);
}

void PackageReturnTabMenuNode::reloadListView() {
  // Emptied before the reload, since gridCellAtIndex appends and the old cells would still be
  // found by their ids.
  cells_.clear();
  selectedCell_.reset();
  list_->setCellNumber(static_cast<int>(dataSource_.size()));
  list_->reloadView(std::nullopt, false);
  // The tabs never scroll: the list takes no touches.
  list_->getScrollView()->setTouchEnabled(false);
}

pf::NodePtr PackageReturnTabMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  auto cell = std::make_shared<PackageReturnCell>(pf::Table{{"size", {{"width", kCellSize.width}, {"height", kCellSize.height}}}});
  cell->resetData(dataSource_[index - 1]);
  // A raw pointer, because a shared_ptr held by the cell's own listener would keep the cell alive
  // for ever.
  cell->setClickedListener([this, raw = cell.get()](VKButton&, bool) { cellOnClicked(*raw); });
  cell->setLocalZOrder(kCellZ);
  cells_.push_back(cell);
  if (pf::TableReader::fieldOr(cell->getData(), "tid", 0) == selectedTabId_) {
    select(cell);
    grid.setDefaultScrollIndex(index);
  }
  return cell;
}

// The old cell is reset before the new one is raised, so selecting the same cell again leaves it
// selected.
void PackageReturnTabMenuNode::select(const std::shared_ptr<PackageReturnCell>& cell) {
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(kCellZ);
  }
  cell->setSelected(true);
  cell->setLocalZOrder(kSelectedZ);
  selectedCell_ = cell;
  selectedTabId_ = pf::TableReader::fieldOr(cell->getData(), "tid", 0);
}

void PackageReturnTabMenuNode::selectCell(int tid) {
  for (const auto& cell : cells_) {
    if (pf::TableReader::fieldOr(cell->getData(), "tid", 0) == tid) return select(cell);
  }
  // No cell has this id yet; it is remembered, and the next reload selects it.
  selectedTabId_ = tid;
}

void PackageReturnTabMenuNode::cellOnClicked(PackageReturnCell& tapped) {
  const int tid = pf::TableReader::fieldOr(tapped.getData(), "tid", 0);
  if (tid == selectedTabId_) return;
  for (const auto& cell : cells_) {
    if (cell.get() == &tapped) select(cell);
  }
  // The target's answer may drop this menu, so it holds itself until the call returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<PackageReturnTabMenuTarget>()) target->tabMenuDidSelectedTab(*this, tapped.getData());
}

}  // namespace mj
