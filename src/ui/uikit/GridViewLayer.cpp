/*
 * Places cells in a container inside a scroll view and keeps track of where that container sits.
 * The setters for counts, sizes and fill only store values; reloadView() applies them by clearing
 * the container, sizing and placing it, and then creating cells at once or step by step. Both ways
 * end in finishBuild(), which does the pending scroll and sets touch handling. A cell's index is
 * its place among the container's children, so cells must be added in order and nothing else may
 * be added there.
 */
#include "ui/uikit/GridViewLayer.h"

#include <algorithm>

#include "ui/uikit/ViewRegistry.h"
#include "ui/uikit/extensions/EngineCompat.h"

namespace mj {

void GridViewLayer::registerView() {
  ViewRegistry::registerView(kViewName, [](const ViewRegistry::Args&) -> pf::NodePtr { return NodeBase::create<GridViewLayer>(); });
}

namespace {
constexpr int kAllAtOnce = -1;
constexpr int kCellDepth = 1;
}  // namespace

GridViewLayer::GridViewLayer(const pf::Table& params) : NodeBase(params) {
  scrollView_ = pf::ScrollView::create();
  scrollView_->setClippingEnabled(true);
  scrollView_->setBounceEnabled(true);
  scrollView_->setAnchorPoint(pf::Vec2(0, 0));
  addChild(scrollView_);
  container_ = std::make_shared<pf::Node>();
  // The offset arithmetic treats the container's position as its bottom-left corner, which holds
  // only with this anchor.
  container_->setAnchorPoint(pf::Vec2(0, 0));
  scrollView_->addChild(container_);
}

std::shared_ptr<GridViewLayer> GridViewLayer::setTarget(const ViewTargetPtr& target) {
  NodeBase::setTarget(target);
  return std::static_pointer_cast<GridViewLayer>(shared_from_this());
}

void GridViewLayer::setContentSize(const pf::Size& size) {
  NodeBase::setContentSize(size);
  if (!scrollView_) return;
  scrollView_->setContentSize(size);
  // Lines the content's top edge up with the view's: for a view 500 high, content of 800 gets y =
  // -300 and content of 200 gets y = 300.
  setContentOffset(pf::Vec2(0, size.height - getContainerSize().height));
}

std::shared_ptr<GridViewLayer> GridViewLayer::size(const pf::Size& size) {
  setContentSize(size);
  return std::static_pointer_cast<GridViewLayer>(shared_from_this());
}

pf::Size GridViewLayer::getContainerSize() const { return container_ ? container_->getContentSize() : pf::Size(); }

void GridViewLayer::setBounceable(bool bounceable) { scrollView_->setBounceEnabled(bounceable); }

// setContentOffset() puts each axis into one of the two positions and 0 into the other, so their
// sum gives the offset back without asking which axis scrolls.
pf::Vec2 GridViewLayer::getContentOffset() const {
  return scrollView_->getInnerContainerPosition() + container_->getPosition();
}

void GridViewLayer::setContentOffset(const pf::Vec2& offset, bool animated) {
  // Where the container is larger than the view the offset is the scroll position, where it fits
  // it is the container's place inside the (view-sized) inner container.
  const pf::Size view = getViewSize();
  const pf::Size content = getContainerSize();
  const bool scrollsX = content.width > view.width;
  const bool scrollsY = content.height > view.height;
  scrollView_->setInnerContainerSize(content);
  // For a 300 x 500 view, 200 x 800 content and an offset of (100, -300), the container goes to
  // (100, 0) and the inner container to (0, -300).
  container_->setPosition(pf::Vec2(scrollsX ? 0 : offset.x, scrollsY ? 0 : offset.y));
  const pf::Vec2 inner(scrollsX ? offset.x : 0, scrollsY ? offset.y : 0);
  if (animated) {
    scrollView_->scrollToPosition(inner, kScrollTime);
  } else {
    // Ends a scroll still under way, which could otherwise carry the content off the position set
    // next.
    scrollView_->stopAutoScroll();
    scrollView_->setInnerContainerPosition(inner);
  }
}

// A positive row count wins over a column count, and with neither the grid is one row. The other
// dimension is rounded up: 7 cells in 3 rows give (7 - 1) / 3 + 1 = 3 columns. Without cells the
// shape is 0 by 0.
GridViewLayer::Shape GridViewLayer::calculateRowAndColumn(std::optional<int> count, std::optional<int> row,
                                                          std::optional<int> column) const {
  const int n = count.value_or(cellNumber_);
  int r = row.value_or(row_);
  const int c = column.value_or(column_);
  if (n <= 0) return {};
  if (r <= 0 && c <= 0) r = 1;
  if (r > 0) return {r, (n - 1) / r + 1};
  return {(n - 1) / c + 1, c};
}

// Takes a 1-based index and must choose between rows and columns as calculateRowAndColumn() does,
// or cells would land outside the computed container. Fixed rows fill column by column, fixed
// columns row by row: index 4 is row 1, column 2 with 3 rows, but row 2, column 1 with 3 columns.
GridViewLayer::Place GridViewLayer::calculateCurrentRowAndCurrentColumn(int index, std::optional<int> row,
                                                                       std::optional<int> column) const {
  int r = row.value_or(row_);
  const int c = column.value_or(column_);
  if (r <= 0 && c <= 0) r = 1;
  if (r > 0) return {(index - 1) % r + 1, (index - 1) / r + 1};
  return {(index - 1) / c + 1, (index - 1) % c + 1};
}

// Padding is counted once per cell, including the outer ones. Three columns of width 100 with
// padding 10 and side margins of 5 make 3 * 110 + 10 = 340.
pf::Size GridViewLayer::calculateContainerSize(std::optional<int> rows, std::optional<int> columns,
                                               std::optional<pf::Size> cellSize, std::optional<pf::Size> paddingSize,
                                               std::optional<pf::Rect> margins) const {
  const Shape shape = calculateRowAndColumn();
  const pf::Size cell = cellSize.value_or(cellSize_);
  const pf::Size pad = paddingSize.value_or(cellPaddingSize_);
  const pf::Rect m = margins.value_or(viewPaddingRect_);
  return pf::Size(columns.value_or(shape.columns) * (cell.width + pad.width) + m.origin.x + m.size.width,
                  rows.value_or(shape.rows) * (cell.height + pad.height) + m.origin.y + m.size.height);
}

// Each cell sits in the middle of a slot of cell plus padding, so half the padding lies on either
// side. With width 100, padding 10 and a left margin of 5, the columns centre at 60, 170 and 280.
// Rows count from the top while y grows upwards, hence the subtraction from the container's
// height.
pf::Vec2 GridViewLayer::getCellCenter(int rowIndex, int columnIndex, const pf::Size& containerSize,
                                      std::optional<pf::Size> cellSize, std::optional<pf::Size> paddingSize,
                                      std::optional<pf::Rect> margins) const {
  const pf::Size cell = cellSize.value_or(cellSize_);
  const pf::Size pad = paddingSize.value_or(cellPaddingSize_);
  const pf::Rect m = margins.value_or(viewPaddingRect_);
  return pf::Vec2(m.origin.x + (cell.width + pad.width) * (columnIndex - 0.5f),
                  containerSize.height - m.origin.y - (cell.height + pad.height) * (rowIndex - 0.5f));
}

pf::NodePtr GridViewLayer::newCell(int index) {
  auto delegate = target_.as<GridViewDelegate>();
  pf::NodePtr cell = delegate ? delegate->gridCellAtIndex(*this, index) : nullptr;
  // An empty node stands in when there is no delegate or it returns no cell. Skipping the index
  // would shift all later cells in getCell(), and buildStep(), which counts children, would ask
  // for the same index again.
  if (!cell) return std::make_shared<pf::Node>();
  if (auto* holder = dynamic_cast<GridViewHolder*>(cell.get())) holder->setGridView(std::static_pointer_cast<GridViewLayer>(shared_from_this()));
  return cell;
}

pf::NodePtr GridViewLayer::getCell(int index) const {
  const auto& cells = container_->getChildren();
  if (index < 1 || index > static_cast<int>(cells.size())) return nullptr;
  return cells[index - 1];
}

void GridViewLayer::stopBuild() {
  if (buildAction_) container_->stopAction(buildAction_);
  buildAction_ = nullptr;
}

void GridViewLayer::reloadView(std::optional<int> defaultScrollIndex, bool animated) {
  if (!container_) return;
  // A build still running must end before the children go, or its next step would add cells beside
  // the new build's.
  stopBuild();
  container_->removeAllChildren();
  if (cellNumber_ <= 0) return;

  const pf::Size view = getViewSize();
  const pf::Size content = calculateContainerSize();
  container_->setContentSize(content);
  // Content narrower than the view is pushed to the right edge unless isFillLeftRight_ is set: a
  // view of 300 and content of 200 give x = 100. Wider content starts at 0.
  const float x = isFillLeftRight_ ? 0 : std::max(view.width - content.width, 0.0f);
  const float y = isFillTopDown_ ? view.height - content.height : 0;
  // Needs the container's new size, set above, to decide which axes scroll.
  setContentOffset(pf::Vec2(x, y));
  applyScrolling();
  // Touches stay off while cells are being made; finishBuild() sets them to what applyScrolling()
  // has just decided.
  scrollView_->setTouchEnabled(false);
  // Kept for finishBuild(), since the cell to scroll to does not exist yet.
  defaultScrollIndex_ = defaultScrollIndex;
  buildAnimated_ = animated;

  if (getOnceUpdateCellCount() == kAllAtOnce) {
    for (int i = 1; i <= cellNumber_; ++i) addCell(i);
    finishBuild();
    return;
  }
  buildAction_ = EngineCompat::schedule(*container_, [this] { buildStep(); }, 0);
}

// With autoEnableScroll_ off, a grid with rows or columns set stays scrollable even when its
// content fits. With neither set, the cells still form one row but scrolling is off.
void GridViewLayer::applyScrolling() {
  const pf::Size view = getViewSize();
  const pf::Size content = getContainerSize();
  if (row_ > 0) {
    scrollEnabled_ = !(autoEnableScroll_ && view.width >= content.width);
    scrollView_->setDirection(pf::ScrollDirection::Horizontal);
  } else if (column_ > 0) {
    scrollEnabled_ = !(autoEnableScroll_ && view.height >= content.height);
    scrollView_->setDirection(pf::ScrollDirection::Vertical);
  } else {
    scrollEnabled_ = false;
  }
}

void GridViewLayer::addCell(int index) {
  pf::NodePtr cell = newCell(index);
  const Place place = calculateCurrentRowAndCurrentColumn(index);
  // getCellCenter() returns a centre, so the cell's anchor is forced to its middle whatever the
  // delegate chose.
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  cell->setPosition(getCellCenter(place.rowIndex, place.columnIndex, getContainerSize()));
  container_->addChild(cell, kCellDepth);
}

// The number of children is the progress made, so no separate counter is kept. With 6 cells made,
// 4 a frame and 8 in all, this step adds cells 7 and 8 and finishes. The lower bound of 1 keeps a
// count of 0 from stalling the build.
void GridViewLayer::buildStep() {
  const int perFrame = std::max(getOnceUpdateCellCount(), 1);
  const int made = static_cast<int>(container_->getChildrenCount());
  const int last = std::min(made + perFrame, cellNumber_);
  for (int i = made + 1; i <= last; ++i) addCell(i);
  if (last >= cellNumber_) {
    stopBuild();
    finishBuild();
  }
}

void GridViewLayer::finishBuild() {
  if (defaultScrollIndex_) scrollToCellWithIndex(*defaultScrollIndex_, buildAnimated_);
  scrollView_->setTouchEnabled(scrollEnabled_);
}

void GridViewLayer::scrollToCellWithIndex(int index, bool animated) {
  const pf::NodePtr cell = getCell(index);
  // A cell not made yet leaves defaultScrollIndex_ untouched, so a stored index can still be
  // served by finishBuild().
  if (!cell) return;
  defaultScrollIndex_.reset();
  const pf::Size view = getViewSize();
  const pf::Size content = getContainerSize();
  const float tx = view.width / 2 - cell->getPositionX();
  const float ty = view.height / 2 - cell->getPositionY();
  // An axis on which the content fits keeps its place, so a left-filled (or bottom-filled) grid
  // is not pushed to the other side when the other axis scrolls.
  const pf::Vec2 current = getContentOffset();
  // The centring offset is limited so that no gap opens at either end. For a view of 500 and
  // content of 800, y stays between -300 and 0: a cell at 400 gives -150, one at 700 would give
  // -450 and is held at -300.
  const float x = content.width > view.width ? std::min(std::max(tx, view.width - content.width), 0.0f) : current.x;
  const float y = content.height > view.height ? std::min(std::max(ty, view.height - content.height), 0.0f) : current.y;
  if (x < 0 || y <= 0) setContentOffset(pf::Vec2(x, y), animated);
}

// A cell that already exists is jumped to at once and the index is cleared; otherwise the index
// waits for the end of a build. Passing none cancels a waiting scroll.
void GridViewLayer::setDefaultScrollIndex(std::optional<int> index) {
  defaultScrollIndex_ = index;
  if (index) scrollToCellWithIndex(*index, false);
}

}  // namespace mj
