/*
 * Builds a single column of room buttons once and keeps one of them highlighted. reloadView stores
 * the rows and picks a layout, then the grid fetches each button through gridCellAtIndex. A click
 * moves the highlight first and then tells the target.
 */
#include "ui/views/arena/ArenaHomeRoomListView.h"

#include "ui/views/arena/ArenaHomeRootTarget.h"
#include "platform/base/TableReader.h"

namespace mj {

ArenaHomeRoomListView::ArenaHomeRoomListView() {
  setContentSize(pf::Size(kWidth, kHeight));
}

ArenaHomeRoomListView::Layout ArenaHomeRoomListView::layoutFor(int n, float h, float H) {
  if (n <= 0) return {kWideGap, true, false};
  if (n * (h + kWideGap) < H) return {kWideGap, true, false};
  // The spare height is shared out evenly: five cells of 84 in 500 would get (500 - 420) / 5 = 16
  // each, filling the column exactly. The result lies above the narrow gap and at most at the wide
  // one.
  if (n * (h + kNarrowGap) < H) return {(H - h * n) / n, false, false};
  return {kNarrowGap, false, true};
}

void ArenaHomeRoomListView::reloadView(const pf::Table& info) {
  // Only the first usable list counts. A call without one leaves rows_ empty, so a later call can
  // still build the column.
  if (!rows_.empty() || !info.is_object()) return;
  const pf::Table& list = pf::TableReader::field(info, "roomListConfig");
  if (!list.is_array() || list.empty()) return;
  zcwRoomId_ = pf::TableReader::fieldOr(info, "zcwRoomId", 0);
  selectedIndex_ = pf::TableReader::fieldOr(info, "selectedRoomIndex", 0);
  for (const auto& row : list) rows_.push_back(row);

  const int n = static_cast<int>(rows_.size());
  const Layout layout = layoutFor(n, ArenaHomeRoomCell::kHeight, kHeight);
  // The grid gives every cell its gap, the last one included.
  const float columnHeight = n * (ArenaHomeRoomCell::kHeight + layout.gap);
  // A centred column gets a grid just as high as its cells, and the offset below splits the rest
  // evenly; otherwise the grid takes the full height at offset 0.
  const float height = layout.centred ? columnHeight : kHeight;
  grid_ = std::make_shared<GridViewLayer>();
  // The target, rows_, selectedIndex_ and zcwRoomId_ must all be set before the grid reloads,
  // because gridCellAtIndex depends on them.
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->setColumn(1);
  grid_->setCellSize(pf::Size(ArenaHomeRoomCell::kWidth, ArenaHomeRoomCell::kHeight));
  grid_->setCellPaddingSize(pf::Size(0, layout.gap));
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setSize(pf::Size(kWidth, height));
  grid_->setPosition(0, (kHeight - height) / 2);
  addChild(grid_);
  grid_->setCellNumber(n);
  // An index outside 1 to n, such as the default 0, is passed as no selection.
  grid_->reloadView(selectedIndex_ >= 1 && selectedIndex_ <= n ? std::optional<int>(selectedIndex_) : std::nullopt, false);
}

pf::NodePtr ArenaHomeRoomListView::gridCellAtIndex(GridViewLayer& grid, int index) {
  (void)grid;
  if (index < 1 || index > static_cast<int>(rows_.size())) return nullptr;
  auto cell = std::make_shared<ArenaHomeRoomCell>(rows_[index - 1]);
  // Held weakly, so the button's listener does not keep the list that shows it alive.
  std::weak_ptr<ArenaHomeRoomListView> self = std::static_pointer_cast<ArenaHomeRoomListView>(shared_from_this());
  cell->setClickedListener([self](VKButton& button, bool) {
    if (auto list = self.lock()) list->onCellClicked(static_cast<ArenaHomeRoomCell&>(button));
  });
  if (index == selectedIndex_) {
    cell->playAnim();
    selectedCell_ = cell;
  }
  // 0 stands for no such room. Without this test, rows lacking an id would match it and get the
  // flag.
  if (zcwRoomId_ != 0 && cell->getRoomId() == zcwRoomId_) cell->showZCWFlag();
  return cell;
}

void ArenaHomeRoomListView::onCellClicked(ArenaHomeRoomCell& cell) {
  // Stopping the old cell first also covers a click on the selected one, whose highlight simply
  // starts again.
  if (selectedCell_) selectedCell_->stopAnim();
  selectedCell_ = std::static_pointer_cast<ArenaHomeRoomCell>(cell.shared_from_this());
  selectedCell_->playAnim();
  if (auto target = target_.as<ArenaHomeRootTarget>()) target->arenaHomeRoomListViewDidClickedCell(*this, cell);
}

}  // namespace mj
