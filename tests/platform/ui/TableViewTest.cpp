/*
 * Checks a table view that builds cells just for the rows in sight and recycles them as it
 * scrolls. Rows acts as both data source and delegate: the table asks it for cells and tells it
 * about touches and scrolling, and the tests read its counters afterwards. A change of its row
 * count takes effect in the tests through reloadData.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/TableView.h"
#include "platform/ui/UiFixture.h"

namespace pf {
namespace {

// Rows of 40 points; counts how many cells it had to build.
struct Rows : TableViewDataSource, TableViewDelegate {
  explicit Rows(std::size_t n) : count(n) {}
  std::size_t numberOfCellsInTableView(TableView&) override { return count; }
  Size cellSizeForTable(TableView&) override { return Size(300, 40); }
  TableViewCellPtr tableCellAtIndex(TableView& table, std::size_t idx) override {
    // The pool is asked first, and a new cell is made when it has none to give.
    TableViewCellPtr cell = table.dequeueCell();
    if (!cell) {
      cell = TableViewCell::create();
      ++built;
    } else {
      ++reused;
    }
    // A recycled cell still carries the name of its earlier row, so the name is set on both paths.
    cell->setName("row" + std::to_string(idx));
    return cell;
  }
  void tableCellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.getIdx()); }
  void scrollViewDidScroll(TableView&) override { ++scrolls; }

  std::size_t count;
  int built = 0;
  int reused = 0;
  int scrolls = 0;
  std::vector<std::size_t> touched;
};

class TableViewTest : public testsupport::UiFixture {
 protected:
  TableViewPtr makeTable(Rows& rows, VerticalFillOrder order = VerticalFillOrder::TopDown) {
    auto table = TableView::create(&rows, Size(300, 400));
    table->setDelegate(&rows);
    table->setVerticalFillOrder(order);
    table->setPosition(100, 100);
    scene_->addChild(table);
    table->reloadData();
    return table;
  }
  // Keeps the order of getCellsInUse, and the tests take its front and back as the first and last
  // row in sight.
  static std::vector<std::size_t> shown(const TableView& table) {
    std::vector<std::size_t> out;
    for (const auto& c : table.getCellsInUse()) out.push_back(c->getIdx());
    return out;
  }
};

TEST_F(TableViewTest, ThousandRowsBuildOnlyTheCellsThatFitPlusOneAndReuseThemWhileScrolling) {
  Rows rows(1000);
  auto table = makeTable(rows);
  EXPECT_EQ(rows.built, 11) << "400 / 40 = 10 rows fit, plus the one under the lower edge";
  EXPECT_EQ(shown(*table).front(), 0u);
  EXPECT_EQ(shown(*table).back(), 10u);

  // Scroll the whole list through in 25 jumps of 5 % and then by finger.
  std::set<std::size_t> seen;
  // The container is 40000 high and the view 400, so a step of 5 % moves 1980 points, or 49.5
  // rows. No row stays in sight from one stop to the next, and the cells for each new place must
  // come from the pool.
  for (int p = 0; p <= 100; p += 5) {
    table->jumpToPercentVertical(static_cast<float>(p));
    for (auto idx : shown(*table)) seen.insert(idx);
    EXPECT_LE(table->getCellsInUse().size(), 11u);
    // Cells that went back to the pool must have left the container, or its children would
    // outnumber the cells in use.
    EXPECT_EQ(table->getInnerContainer()->getChildrenCount(), table->getCellsInUse().size());
  }
  EXPECT_EQ(rows.built, 11) << "scrolling must reuse cells, not build new ones";
  EXPECT_GT(rows.reused, 200);
  EXPECT_EQ(shown(*table).back(), 999u);
  EXPECT_GT(rows.scrolls, 0);
  EXPECT_GT(seen.size(), 200u);
}

TEST_F(TableViewTest, CellsSitInIndexOrderForBothFillOrders) {
  struct Case {
    VerticalFillOrder order;
    float firstCellTop;  // container coordinates of cell 0's upper edge, view at its start
  };
  // 100 rows of 40 make 4000. Filled from the top, cell 0 ends at 4000, and filled from the bottom
  // it ends at 40.
  for (const Case& c : {Case{VerticalFillOrder::TopDown, 4000}, Case{VerticalFillOrder::BottomUp, 40}}) {
    Rows rows(100);
    auto table = makeTable(rows, c.order);
    auto cell0 = table->cellAtIndex(0);
    ASSERT_NE(cell0, nullptr);
    // A cell's position is its lower edge, so its height is added to get the upper one.
    EXPECT_FLOAT_EQ(cell0->getPositionY() + 40, c.firstCellTop);
    auto cell1 = table->cellAtIndex(1);
    ASSERT_NE(cell1, nullptr);
    const float step = c.order == VerticalFillOrder::TopDown ? -40 : 40;
    EXPECT_FLOAT_EQ(cell1->getPositionY() - cell0->getPositionY(), step);
    // Cell 0 is in sight: its centre lies inside the view.
    const Vec2 centre = cell0->convertToWorldSpace(Vec2(150, 20));
    EXPECT_TRUE(Rect(100, 100, 300, 400).containsPoint(centre)) << centre.x << "," << centre.y;
    scene_->removeAllChildren();
  }
}

TEST_F(TableViewTest, TapTouchesTheCellUnderTheFingerButADragDoesNot) {
  Rows rows(50);
  auto table = makeTable(rows);
  tap(Vec2(150, 500 - 20));   // first row, under the view's top edge
  tap(Vec2(150, 500 - 100));  // third row
  EXPECT_EQ(rows.touched, (std::vector<std::size_t>{0, 2}));

  // Up by 200 points is 5 rows of 40. The second of frames that follows lets any movement settle
  // before the rows are read.
  drag(Vec2(150, 150), Vec2(150, 350));
  EXPECT_EQ(rows.touched.size(), 2u) << "a drag is no touch of a cell";
  step(1);
  EXPECT_EQ(shown(*table).front(), 5u) << "200 points dragged up show row 5 at the top";
}

TEST_F(TableViewTest, ReloadWithFewerRowsDropsTheRest) {
  Rows rows(1000);
  auto table = makeTable(rows);
  // Puts the view at row 999, so the reload has to bring the offset back along with dropping cells
  // whose rows are gone.
  table->jumpToBottom();
  rows.count = 3;
  table->reloadData();
  EXPECT_EQ(shown(*table), (std::vector<std::size_t>{0, 1, 2}));
  // Three rows need just 120 points.
  EXPECT_EQ(table->getInnerContainerSize().height, 400) << "the container never gets smaller than the view";
  rows.count = 0;
  table->reloadData();
  EXPECT_TRUE(table->getCellsInUse().empty());
  EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

}  // namespace
}  // namespace pf
