/*
 * Checks the grid view on small grids of 100-point cells, whose shapes, positions and offsets can
 * be worked out by hand. The fixture sets up a grid, a test changes its options and calls
 * reloadView, and then either steps frames or has set the per-frame count to -1, which finishes
 * the build inside the call. While building, the grid asks its target for cells by index, counted
 * from 1. Since y grows upwards, the first row has the highest y, and a content offset is the
 * container's lower left corner in the view.
 */
#include "ui/uikit/GridViewLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/uikit/GridButtonCell.h"
#include "ui/uikit/KitFixture.h"

namespace {

// Hands out plain cells of the grid's cell size, or grid buttons, and remembers what was asked.
struct CellSource : mj::GridViewDelegate {
  bool buttons = false;
  int made = 0;
  std::vector<int> clicked;
  pf::NodePtr gridCellAtIndex(mj::GridViewLayer& grid, int index) override {
    ++made;
    if (!buttons) {
      auto cell = std::make_shared<pf::Node>();
      cell->setContentSize(grid.getCellSize());
      // The tag carries the requested index, so a test can tell that a cell was made for its index
      // and not merely put in its place.
      cell->setTag(index);
      return cell;
    }
    auto cell = std::make_shared<mj::GridButtonCell>();
    cell->setContentSize(grid.getCellSize());
    // The index is copied, but the source is captured as a bare pointer and has to outlive clicks
    // on its cells; the fixture holds it for the whole test.
    cell->setClickedListener([this, index](mj::VKButton&, bool) { clicked.push_back(index); });
    return cell;
  }
};

class GridViewLayerTest : public testsupport::KitFixture {
 protected:
  // A grid of 100-point cells at (0, 0) of the scene.
  mj::GridViewLayerPtr addGrid(const pf::Size& size, int count, int row, int column) {
    // The size is the view's; the content's size follows from count, shape and cell size. Cells
    // are requested by reloadView, not here, so a test can still change options or the target.
    auto grid = std::make_shared<mj::GridViewLayer>();
    grid->setTarget(source_)->setPosition(pf::Vec2(0, 0));
    grid->setContentSize(size);
    grid->setCellNumber(count);
    grid->setRow(row);
    grid->setColumn(column);
    grid->setCellSize(pf::Size(100, 100));
    scene_->addChild(grid);
    return grid;
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) step(1.0f / 60);
  }
  // Where a cell's centre is in the grid, after scrolling and filling.
  static pf::Vec2 cellInGrid(const mj::GridViewLayer& grid, int index) {
    // Going through world space counts both the cell's place in the container and the container's
    // offset. The cell must already be built, because getCell gives null for an index without one.
    return grid.convertToNodeSpace(grid.getCell(index)->convertToWorldSpace(pf::Vec2(50, 50)));
  }
  std::shared_ptr<CellSource> source_ = std::make_shared<CellSource>();
};

TEST_F(GridViewLayerTest, ShapePlaceAndContainerFollowTheRowOrColumnSetting) {
  struct Case {
    int count, row, column;
    // The side left unset is the count divided by the set side, rounded up: 7 cells in 4 columns
    // need 2 rows.
    int rows, columns;
    // Both places count from 1. With 3 rows, cells 4 to 6 form the second column, so cell 5 is at
    // row 2, column 2; with 4 columns it opens row 2.
    int index, rowIndex, columnIndex;
  };
  const Case cases[] = {
      {7, 3, 0, 3, 3, 5, 2, 2},   // three rows grow sideways, cells run down each column
      {7, 3, 4, 3, 3, 5, 2, 2},   // both set: the column setting is ignored
      {7, 0, 3, 3, 3, 5, 2, 2},   // three columns grow downwards
      {7, 0, 4, 2, 4, 5, 2, 1},
      {7, 0, 0, 1, 7, 5, 1, 5},   // both 0: one row
      {0, 3, 0, 0, 0, 1, 1, 1},   // no cells: no shape
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " cells, row " << c.row << ", column " << c.column);
    auto grid = addGrid(pf::Size(300, 300), c.count, c.row, c.column);
    const auto shape = grid->calculateRowAndColumn();
    EXPECT_EQ(shape.rows, c.rows);
    EXPECT_EQ(shape.columns, c.columns);
    if (c.count == 0) continue;
    const auto place = grid->calculateCurrentRowAndCurrentColumn(c.index);
    EXPECT_EQ(place.rowIndex, c.rowIndex);
    EXPECT_EQ(place.columnIndex, c.columnIndex);
  }
  auto grid = addGrid(pf::Size(300, 300), 7, 0, 3);
  grid->setCellPaddingSize(pf::Size(10, 20));
  grid->setViewPaddingRect(pf::Rect(5, 6, 7, 8));
  // Cell padding is added once for each cell, giving a pitch of 110 × 120. The view padding keeps
  // left, top, right and bottom in x, y, width and height: 5 + 7 = 12 across, 6 + 8 = 14 down.
  EXPECT_EQ(grid->calculateContainerSize(), pf::Size(3 * 110 + 12, 3 * 120 + 14));
  // The row is passed before the column. Column 3 is centred 2.5 pitches after the left padding,
  // at x 280; row 2 lies 1.5 pitches below the top padding, at y 188.
  EXPECT_EQ(grid->getCellCenter(2, 3, pf::Size(342, 374)), pf::Vec2(5 + 110 * 2.5f, 374 - 6 - 120 * 1.5f));
}

TEST_F(GridViewLayerTest, CellsComeOnePerFrameAndLandOnTheirCentres) {
  auto grid = addGrid(pf::Size(300, 200), 5, 2, 0);
  grid->reloadView();
  EXPECT_TRUE(grid->isBuilding());
  EXPECT_FALSE(grid->getScrollView()->isTouchEnabled());
  std::size_t before = grid->getContainer()->getChildrenCount();
  frames(1);
  EXPECT_EQ(grid->getContainer()->getChildrenCount(), before + 1);
  // Four cells are still due at one a frame; the spare frames show that the build stops at five.
  frames(10);
  ASSERT_EQ(grid->getContainer()->getChildrenCount(), 5u);
  EXPECT_FALSE(grid->isBuilding());
  // The 300 × 200 content fits the view exactly, yet touch comes back: scrolling is switched off
  // for fitting content when setAutoEnableScroll asks for it.
  EXPECT_TRUE(grid->getScrollView()->isTouchEnabled());
  EXPECT_EQ(grid->getScrollView()->getDirection(), pf::ScrollDirection::Horizontal);
  // Two rows: cell 1 top left, 2 below it, 3 at the top of the second column.
  EXPECT_EQ(grid->getCell(1)->getPosition(), pf::Vec2(50, 150));
  EXPECT_EQ(grid->getCell(2)->getPosition(), pf::Vec2(50, 50));
  EXPECT_EQ(grid->getCell(3)->getPosition(), pf::Vec2(150, 150));
  EXPECT_EQ(grid->getCell(5)->getTag(), 5);
  EXPECT_EQ(grid->getCell(6), nullptr);
  EXPECT_EQ(grid->getCell(0), nullptr);

  for (int perFrame : {-1, 9}) {
    SCOPED_TRACE(perFrame);
    grid->setOnceUpdateCellCount(perFrame);
    grid->reloadView();
    // With 9 a frame has to pass, and the build ends at the 5 cells there are. The unchanged count
    // also shows that a reload drops the cells of the one before.
    if (perFrame != -1) frames(1);
    EXPECT_EQ(grid->getContainer()->getChildrenCount(), 5u);
    EXPECT_FALSE(grid->isBuilding());
  }
}

TEST_F(GridViewLayerTest, ACountOfZeroRemovesTheCellsAndChangesNothingElse) {
  auto grid = addGrid(pf::Size(250, 200), 5, 2, 0);
  grid->setOnceUpdateCellCount(-1);
  grid->reloadView();
  const auto offset = grid->getContentOffset();
  grid->setCellNumber(0);
  grid->reloadView();
  EXPECT_EQ(grid->getContainer()->getChildrenCount(), 0u);
  EXPECT_TRUE(grid->isScrollEnabled());
  EXPECT_TRUE(grid->getScrollView()->isTouchEnabled());
  EXPECT_EQ(grid->getScrollView()->getDirection(), pf::ScrollDirection::Horizontal);
  EXPECT_EQ(grid->getContentOffset(), offset);
}

TEST_F(GridViewLayerTest, ScrollingDependsOnTheShapeAndOnWhetherTheContentFits) {
  struct Case {
    const char* what;
    pf::Size view;
    int count, row, column;
    bool autoEnable;
    // The last case stays still although auto is off and 600 points of content exceed the
    // 100-point view.
    bool scrolls;
    pf::ScrollDirection direction;
  };
  using D = pf::ScrollDirection;
  const Case cases[] = {
      {"rows, fits", {300, 200}, 6, 2, 0, true, false, D::Horizontal},
      {"rows, one point wider", {299, 200}, 6, 2, 0, true, true, D::Horizontal},
      {"rows, fits, no auto", {300, 200}, 6, 2, 0, false, true, D::Horizontal},
      {"columns, fits", {300, 200}, 6, 0, 3, true, false, D::Vertical},
      {"columns, one point higher", {300, 199}, 6, 0, 3, true, true, D::Vertical},
      {"both set: rows", {300, 200}, 6, 2, 3, true, false, D::Horizontal},
      {"both 0: one row, never", {100, 100}, 6, 0, 0, false, false, D::Vertical},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto grid = addGrid(c.view, c.count, c.row, c.column);
    grid->setAutoEnableScroll(c.autoEnable);
    grid->setOnceUpdateCellCount(-1);
    grid->reloadView();
    EXPECT_EQ(grid->isScrollEnabled(), c.scrolls);
    EXPECT_EQ(grid->getScrollView()->isTouchEnabled(), c.scrolls);
    EXPECT_EQ(grid->getScrollView()->getDirection(), c.direction);
  }
}

TEST_F(GridViewLayerTest, ContentSmallerThanTheViewHugsTheTopAndTheChosenSide) {
  struct Case {
    // Without leftRight the content goes to the right side, 500 - 200 = 300; topDown lifts it to
    // the top, 400 - 100 = 300.
    bool topDown, leftRight;
    pf::Vec2 offset;  // the container's corner in a 500 × 400 view, content 200 × 100
  };
  const Case cases[] = {
      {true, false, {300, 300}},
      {true, true, {0, 300}},
      {false, false, {300, 0}},
      {false, true, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "top-down " << c.topDown << ", left-right " << c.leftRight);
    auto grid = addGrid(pf::Size(500, 400), 2, 1, 0);
    grid->setIsFillTopDown(c.topDown);
    grid->setIsFillLeftRight(c.leftRight);
    grid->setOnceUpdateCellCount(-1);
    grid->reloadView();
    EXPECT_EQ(grid->getContentOffset(), c.offset);
    EXPECT_EQ(cellInGrid(*grid, 1), c.offset + pf::Vec2(50, 50));
  }
}

TEST_F(GridViewLayerTest, ResizingPutsTheContainerAtTheTopLeftOfTheNewSize) {
  auto grid = addGrid(pf::Size(250, 200), 6, 2, 0);  // 300 × 200 of content
  grid->setOnceUpdateCellCount(-1);
  grid->reloadView();
  // This is the right end, 250 - 300, so the later x of 0 must come from the resize. The new y is
  // 150 - 200 = -50.
  grid->setContentOffset(pf::Vec2(-50, 0));
  EXPECT_EQ(grid->size(pf::Size(200, 150)), grid);
  EXPECT_EQ(grid->getViewSize(), pf::Size(200, 150));
  EXPECT_EQ(grid->getScrollView()->getContentSize(), pf::Size(200, 150));
  EXPECT_EQ(grid->getContainerSize(), pf::Size(300, 200));
  EXPECT_EQ(grid->getContentOffset(), pf::Vec2(0, -50));
  EXPECT_EQ(cellInGrid(*grid, 1), pf::Vec2(50, 100));  // the first cell at the top left
}

TEST_F(GridViewLayerTest, ASecondReloadDuringABuildLeavesNoCellOfTheFirst) {
  auto grid = addGrid(pf::Size(300, 200), 6, 2, 0);
  grid->reloadView();
  frames(3);
  ASSERT_GT(grid->getContainer()->getChildrenCount(), 0u);
  // Holding the pointer keeps the old cell alive, so a new cell cannot take its address and the
  // comparison below stays meaningful.
  const auto firstBuild = grid->getCell(1);
  grid->setCellNumber(2);
  grid->reloadView();
  frames(10);
  ASSERT_EQ(grid->getContainer()->getChildrenCount(), 2u);
  EXPECT_NE(grid->getCell(1), firstBuild);
  EXPECT_EQ(firstBuild->getParent(), nullptr);
  EXPECT_FALSE(grid->isBuilding());
}

TEST_F(GridViewLayerTest, ADefaultIndexWaitsForItsCellWhileAMissingOneDoesNothing) {
  auto grid = addGrid(pf::Size(300, 200), 12, 2, 0);  // 600 wide in a 300 view
  grid->reloadView();
  frames(1);
  const auto start = grid->getContentOffset();
  EXPECT_EQ(start, pf::Vec2(0, 0));
  // One frame has built just cell 1, so a direct scroll to 11 finds no cell and is dropped. The
  // default index is kept until the build reaches its cell, then used and cleared.
  grid->scrollToCellWithIndex(11, false);
  EXPECT_EQ(grid->getContentOffset(), start);
  grid->setDefaultScrollIndex(11);
  EXPECT_EQ(grid->getDefaultScrollIndex(), 11);
  EXPECT_EQ(grid->getContentOffset(), start);
  frames(20);
  // Cell 11 is in the sixth column (x 550): centred would be -400, clamped to -300.
  EXPECT_EQ(grid->getContentOffset(), pf::Vec2(-300, 0));
  EXPECT_FALSE(grid->getDefaultScrollIndex());

  grid->scrollToCellWithIndex(5, false);  // x 250: centred at -100
  EXPECT_EQ(grid->getContentOffset(), pf::Vec2(-100, 0));
  grid->scrollToCellWithIndex(40, false);
  EXPECT_EQ(grid->getContentOffset(), pf::Vec2(-100, 0));
  grid->scrollToCellWithIndex(1, true);
  // The animated scroll needs time to finish. Centring cell 1 would ask for +100, clamped to 0.
  step(1);
  EXPECT_EQ(grid->getContentOffset(), pf::Vec2(0, 0));
}

TEST_F(GridViewLayerTest, AHorizontalGridLowerThanItsViewStaysPutForItsFirstCell) {
  auto grid = addGrid(pf::Size(300, 400), 8, 2, 0);  // 400 × 200 in a 300 × 400 view
  grid->setOnceUpdateCellCount(-1);
  grid->reloadView(std::nullopt, false);
  // -60 lies between the limits 0 and -100, so staying put can be told from a scroll to either
  // end. 400 - 200 = 200 keeps the content at the top.
  grid->setContentOffset(pf::Vec2(-60, 200));
  grid->scrollToCellWithIndex(1, false);  // x clamps to 0, y to 200: no scroll
  EXPECT_EQ(grid->getContentOffset(), pf::Vec2(-60, 200));
  // Cell 8 is centred at x 350, so centring asks for 150 - 350 = -200.
  grid->scrollToCellWithIndex(8, false);  // x clamps to -100
  EXPECT_EQ(grid->getContentOffset(), pf::Vec2(-100, 200));
}

TEST_F(GridViewLayerTest, ScrollingDownALeftFilledGridKeepsItOnTheLeft) {
  for (bool leftRight : {false, true}) {
    SCOPED_TRACE(leftRight);
    auto grid = addGrid(pf::Size(500, 200), 12, 0, 3);  // 300 × 400 of content
    grid->setIsFillLeftRight(leftRight);
    grid->setOnceUpdateCellCount(-1);
    grid->reloadView();
    // The content is 200 points narrower than the view, so the fill side fixes x while y runs from
    // 200 - 400 = -200 at the top to 0 at the bottom.
    const float x = leftRight ? 0 : 200;
    EXPECT_EQ(grid->getContentOffset(), pf::Vec2(x, -200));
    grid->scrollToCellWithIndex(12, false);  // the bottom row
    EXPECT_EQ(grid->getContentOffset(), pf::Vec2(x, 0));
    EXPECT_EQ(cellInGrid(*grid, 12), pf::Vec2(x + 250, 50));
  }
}

TEST_F(GridViewLayerTest, WithoutACellSourceTheGridHoldsEmptyCellsInTheirPlaces) {
  // This target is no GridViewDelegate, so the grid has nothing to ask for cells.
  struct NoCells : mj::ViewTarget {};
  auto without = std::make_shared<NoCells>();
  auto grid = addGrid(pf::Size(300, 300), 4, 0, 2);
  grid->setTarget(without);
  grid->setOnceUpdateCellCount(-1);
  grid->reloadView();
  ASSERT_EQ(grid->getContainer()->getChildrenCount(), 4u);
  EXPECT_EQ(grid->getCell(4)->getPosition(), pf::Vec2(150, 50));
  EXPECT_EQ(grid->getCell(4)->getContentSize(), pf::Size(0, 0));
  // addGrid had set source_ as the target; replacing it before the build means it is not asked.
  EXPECT_EQ(source_->made, 0);
}

TEST_F(GridViewLayerTest, AHalfScrolledButtonCellAnswersOnlyOnItsVisibleHalf) {
  source_->buttons = true;
  auto grid = addGrid(pf::Size(250, 100), 4, 1, 0);  // cells at x 0-100, 100-200, 200-300
  grid->setOnceUpdateCellCount(-1);
  grid->reloadView();
  auto cell = std::dynamic_pointer_cast<mj::GridButtonCell>(grid->getCell(3));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->getGridView(), grid);
  tap(pf::Vec2(270, 50));  // on the cell, outside the grid
  EXPECT_TRUE(source_->clicked.empty());
  // Pressed on the visible half, released on the hidden one: no click.
  touch(pf::TouchPhase::Began, pf::Vec2(240, 50));
  // Both points lie on the cell, but 255 is past the view's edge at 250, so the release is held to
  // the grid's bounds as well.
  touch(pf::TouchPhase::Ended, pf::Vec2(255, 50));
  EXPECT_TRUE(source_->clicked.empty());
  tap(pf::Vec2(225, 50));
  EXPECT_EQ(source_->clicked, std::vector<int>{3});
}

}  // namespace
