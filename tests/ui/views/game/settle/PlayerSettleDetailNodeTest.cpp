/*
 * Checks the panel that shows how a player's hand was scored: the tiles, a scrolling grid of
 * patterns and the total with its multipliers. Rows of settlement data are made up from a few
 * numbers and handed to a detail node, which joins the scene and gets one frame to lay out its
 * grid. The tests then read positions, cell counts and label markup, finding inner nodes by name.
 * Sliding in and out and the close button are driven through the clock and through taps. The
 * general panel and its two national variants are built by the same helper.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/mjGuoBiao/DaZhongPlayerSettleDetailNode.h"
#include "ui/views/game/mjGuoBiao/ErRenPlayerSettleDetailNode.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Label.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// Size of the panel. Expected places below follow from it, such as the middle at x 375 and the
// close button 25 points in from the top right corner.
constexpr float kW = 750, kH = 410;

// A row with that many hand tiles and patterns of 8 points each.
GuoBiaoSeatLocalSettlePlayerDataPtr row(int tiles, int patterns, int allPoint = 0, int doubleCount = 0,
                                        int taskTimes = 1) {
  auto data = std::make_shared<GuoBiaoSeatLocalSettlePlayerData>();
  std::vector<int> ids;
  // The ids run from 1 to 9 and start again, so 14 tiles are 1 to 9 followed by 1 to 5.
  for (int i = 0; i < tiles; ++i) ids.push_back(1 + i % 9);
  data->setHandCardDataArr(CardData::createArr(ids));
  data->setPairDataArr(PairDataArr{});
  SeatLocalSettlePlayerData::PointDataArr points;
  for (int i = 0; i < patterns; ++i) {
    auto point = std::make_shared<PointDataBase>();
    point->setName("门前清");
    point->setPoint(8);
    points.push_back(point);
  }
  // With no patterns the list is left unset rather than set to an empty one; this is how the tests
  // describe a loser.
  if (patterns > 0) data->setPointDataArr(points);
  // The total is passed in separately and need not equal 8 times the number of patterns, so tests
  // can vary the two on their own.
  data->setAllPoint(allPoint);
  data->setDoubleCount(doubleCount);
  data->setTaskTimes(taskTimes);
  return data;
}

// Searches depth first, the node itself included, and returns the first match. If a name occurs
// twice, the one in the earlier branch wins. The starting node must not be null.
pf::NodePtr findNamed(const pf::NodePtr& node, const std::string& name) {
  if (node->getName() == name) return node;
  for (const auto& child : node->getChildren()) {
    if (auto found = findNamed(child, name)) return found;
  }
  return nullptr;
}

std::string markupOf(const pf::NodePtr& root, const std::string& name) {
  auto label = std::dynamic_pointer_cast<RichLabel>(findNamed(root, name));
  return label && label->getString() ? *label->getString() : std::string("<none>");
}

// Keeps plain pointers to the tapped details. They serve to compare identity and do not keep the
// details alive.
struct Recorder : public PlayerSettleDetailNodeCallback {
  std::vector<PlayerSettleDetailNodeBase*> taps;
  void cellOnClicked(PlayerSettleDetailNodeBase& detail, pf::Node*) override { taps.push_back(&detail); }
};

class PlayerSettleDetailNodeTest : public testsupport::SeatViewFixture {
 protected:
  // Builds the wanted kind of panel and places it at 100, 100, so tap points on screen need that
  // offset added. With inPlace set the content stands in its final place from the start and needs
  // no show call.
  template <class T = PlayerSettleDetailNodeBase>
  std::shared_ptr<T> detail(const SeatLocalSettlePlayerDataPtr& data, bool inPlace = false) {
    PlayerSettleDetailNodeBase::Params params;
    params.playerSettleData = data;
    params.size = pf::Size(kW, kH);
    params.isDontNeedShowAmin = inPlace;
    auto node = PlayerSettleDetailNodeBase::create<T>(params);
    node->setPosition(100, 100);
    scene_->addChild(node);
    step(1.0f / 60);  // the grid lays its cells out on the next frame
    return node;
  }
};

TEST_F(PlayerSettleDetailNodeTest, HandStandsByPatternsAndWinningTile) {
  struct Case {
    int tiles, patterns;
    bool hasGrid;
    pf::Vec2 handBottom;
  };
  // The number of tiles moves the hand sideways, the presence of patterns moves it up or down, and
  // the two are independent. Thirteen tiles shift it from the middle, 375, to 405; a grid lifts it
  // from 250 to 316.
  const std::vector<Case> cases = {
      {14, 3, true, {375, 316}},    // a winner: hand above the grid
      {14, 0, false, {375, 250}},   // a loser: no grid, the hand lower
      {13, 3, true, {405, 316}},    // no winning tile: 30 points right
      {13, 0, false, {405, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tiles << " tiles, " << c.patterns << " patterns");
    auto node = detail(row(c.tiles, c.patterns));
    EXPECT_EQ(node->getPointGrid() != nullptr, c.hasGrid);
    EXPECT_EQ(node->getCardListNode()->getPosition(), c.handBottom);
    EXPECT_EQ(node->getCardListNode()->getAnchorPoint(), pf::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(node->getCardListNode()->getScale(), 0.6f);
    ASSERT_NE(node->getTotalNode(), nullptr);  // the total area is built with or without patterns
    EXPECT_EQ(node->getTotalNode()->getPosition(), pf::Vec2(375, 88));
  }
}

TEST_F(PlayerSettleDetailNodeTest, GridHoldsOneRowMoreThanItShowsAndScrollsPastIt) {
  struct Case {
    bool national;
    int patterns, cells;
    float gridHeight, rowsHeight;
  };
  // The visible height is 3.8 rows: 3.8 * 41 = 155.8 for the base panel and 3.8 * 34 = 129.2 for
  // the national one. At least 8 cells are made, which is 4 rows of two, so even 3 patterns fill
  // more than is visible. Nine patterns give 9 cells in 5 rows, the last one half filled.
  const std::vector<Case> cases = {
      {false, 3, 8, 155.8f, 4 * 41},
      {true, 3, 8, 129.2f, 4 * 34},
      {true, 8, 8, 129.2f, 4 * 34},
      {true, 9, 9, 129.2f, 5 * 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.national ? "national " : "base ") << c.patterns << " patterns");
    auto data = row(14, c.patterns);
    // The two branches yield different pointer types, and the cast gives the conditional a common
    // one.
    auto node = c.national ? std::static_pointer_cast<PlayerSettleDetailNodeBase>(detail<DaZhongPlayerSettleDetailNode>(data))
                           : detail(data);
    const auto& grid = node->getPointGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getCellNumber(), c.cells);
    EXPECT_EQ(grid->getColumn(), 2);
    EXPECT_NEAR(grid->getContentSize().height, c.gridHeight, 1e-3);
    EXPECT_FLOAT_EQ(grid->getContentSize().width, 690);
    EXPECT_EQ(grid->getCellPaddingSize(), pf::Size(95, 0));
    EXPECT_EQ(grid->getPosition(), pf::Vec2(375, 172));
    EXPECT_NEAR(grid->getContainerSize().height, c.rowsHeight, 1e-3);
    EXPECT_TRUE(grid->isScrollEnabled());
    // Cells are numbered from 1, so this asks for the last one.
    EXPECT_NE(grid->getCell(c.cells), nullptr);  // the empty slots are asked for too
  }
}

TEST_F(PlayerSettleDetailNodeTest, SlidesInAndOutOfTheClippingArea) {
  auto node = detail(row(14, 2));
  const auto& content = node->getActionNode();
  // The content is placed by its middle, so at -375 it lies one full width left of its shown
  // place, just outside the panel.
  EXPECT_EQ(content->getPosition(), pf::Vec2(-kW / 2, kH / 2));

  int done = 0;
  node->show([&] { ++done; });
  // The callback must not come early: it is still missing at 0.15 seconds and has arrived by 0.35.
  step(0.15f);
  EXPECT_EQ(done, 0);
  step(0.2f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(content->getPosition(), pf::Vec2(kW / 2, kH / 2));
  EXPECT_TRUE(content->isVisible());

  node->hide([&] { ++done; });
  step(0.35f);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(content->getPosition(), pf::Vec2(-kW / 2, kH / 2));
  EXPECT_FALSE(content->isVisible());
  // Hiding also shrinks the content to nothing, so a later show has to bring back the scale as
  // well as the visibility. The second show below checks that, and that the callback may be left
  // out.
  EXPECT_FLOAT_EQ(content->getScale(), 0);

  node->show();
  step(0.35f);
  EXPECT_TRUE(content->isVisible());
  EXPECT_FLOAT_EQ(content->getScale(), 1);

  auto inPlace = detail(row(14, 2), true);
  EXPECT_EQ(inPlace->getActionNode()->getPosition(), pf::Vec2(kW / 2, kH / 2));
  EXPECT_TRUE(inPlace->getActionNode()->isVisible());
}

TEST_F(PlayerSettleDetailNodeTest, CloseButtonTellsTheTargetItsDetailWasTapped) {
  auto recorder = std::make_shared<Recorder>();
  auto node = detail(row(14, 2), true);
  node->setTarget(recorder);
  EXPECT_EQ(node->getCloseButton()->getPosition(), pf::Vec2(kW - 25, kH - 25));
  // The panel's corner is at 100, 100, so the button lies on screen at 825, 485.
  tap(pf::Vec2(100 + kW - 25, 100 + kH - 25));
  ASSERT_EQ(recorder->taps.size(), 1u);
  EXPECT_EQ(recorder->taps[0], node.get());

  // A target without the handler and no target at all: the button does nothing.
  node->setTarget(std::make_shared<ViewTarget>());
  tap(pf::Vec2(100 + kW - 25, 100 + kH - 25));
  // The second panel stands at the same spot as the first, so the same point taps its button. The
  // recorder's count staying at 1 covers both taps.
  auto lone = detail(row(14, 2), true);
  tap(pf::Vec2(100 + kW - 25, 100 + kH - 25));
  EXPECT_EQ(recorder->taps.size(), 1u);
}

TEST_F(PlayerSettleDetailNodeTest, NationalPatternCellsWriteNameAndPoints) {
  auto node = detail<DaZhongPlayerSettleDetailNode>(row(14, 3, 24));
  const auto& grid = node->getPointGrid();
  ASSERT_NE(grid, nullptr);
  auto name = std::dynamic_pointer_cast<pf::Label>(findNamed(grid->getCell(1), "pointName"));
  auto value = std::dynamic_pointer_cast<pf::Label>(findNamed(grid->getCell(1), "pointValue"));
  ASSERT_TRUE(name && value);
  EXPECT_EQ(name->getString(), "门前清");
  EXPECT_EQ(value->getString(), "8番");
  // Name and value stand 95 points to either side of the cell's middle at 125, which gives x 30
  // and x 220.
  EXPECT_EQ(name->getPosition(), pf::Vec2(125 - 95, 15));
  EXPECT_EQ(value->getPosition(), pf::Vec2(125 + 95, 15));
  EXPECT_EQ(value->getTextColor(), (pf::Color4B{64, 37, 19, 255}));
  // An empty slot shows its plate alone.
  EXPECT_EQ(findNamed(grid->getCell(8), "pointName"), nullptr);
  // Three patterns leave cell 8 empty; its one child is the plate.
  EXPECT_EQ(grid->getCell(8)->getChildren().size(), 1u);
}

TEST_F(PlayerSettleDetailNodeTest, NationalTotalsShowTheMultipliersThatApply) {
  // Opening image of the plain total. It is absent from the multiplied totals, which begin with a
  // different one.
  const std::string hj = "<img src='#table_settle_fonts_hj.png' />";
  struct Case {
    const char* what;
    int patterns, points, doubleCount, taskTimes;
    std::vector<std::pair<std::string, std::string>> markups;  // node name → markup ("<none>": absent)
    std::vector<std::pair<std::string, float>> lineY;          // node name → height in the points box
  };
  const auto digits = [](long long n, double scale) { return DaZhongPlayerSettleDetailNode::yellowDigits(n, scale); };
  // Each doubling multiplies by 2 and the task factor comes on top: 24 with task x2 gives 48, and
  // 8 doubled twice with task x3 gives 8 * 4 * 3 = 96. That last case has three patterns of 8
  // points, so the total starts from the row's own points and not from the sum of its patterns.
  // Zero points with a pattern still show a total. A lone multiplier line stands at 0.43 of the
  // 140-point box; with two, doubling keeps that height and the task drops to 0.19.
  const std::vector<Case> cases = {
      {"no patterns", 0, 0, 0, 1, {{"allPointNode", "<none>"}, {"sumTimesNode", "<none>"}}, {}},
      {"24 points alone",
       3, 24, 0, 1,
       {{"allPointNode", hj + " " + digits(24, 1) + " <img src='#table_settle_fonts_fan.png' />"},
        {"sumTimesNode", "<none>"}},
       {}},
      {"0 points", 1, 0, 0, 1, {{"allPointNode", hj + " " + digits(0, 1) + " <img src='#table_settle_fonts_fan.png' />"}}, {}},
      {"task x2",
       3, 24, 0, 2,
       {{"allPointNode", "<none>"},
        {"sumTimesNode", "<img src='#table_settle_fonts_gong.png' /> " + digits(48, 1) +
                             " <img src='#table_settle_fonts_fan.png' />"},
        {"digits", digits(24, 0.7)},
        {"doubleCountNode", "<none>"},
        {"taskTimesNode", "<img src='#fonts_yellow_chenghao.png' scale=0.25 />" + digits(2, 0.42)}},
       {{"taskTitleNode", 0.43f * 140}, {"taskTimesNode", 0.43f * 140}}},
      {"doubled twice, task x3",
       3, 8, 2, 3,
       {{"sumTimesNode", "<img src='#table_settle_fonts_gong.png' /> " + digits(96, 1) +
                             " <img src='#table_settle_fonts_fan.png' />"},
        {"doubleCountNode", "<img src='#table_settle_fonts_jb.png' scale=0.7 /> " + digits(2, 0.45) +
                                " <img src='#table_settle_fonts_ci.png' scale=0.7 />"},
        {"doubleTimesNode", "<img src='#fonts_yellow_chenghao.png' scale=0.25 />" + digits(4, 0.42)},
        {"taskTimesNode", "<img src='#fonts_yellow_chenghao.png' scale=0.25 />" + digits(3, 0.42)}},
       {{"doubleCountNode", 0.43f * 140}, {"taskTitleNode", 0.19f * 140}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = detail<ErRenPlayerSettleDetailNode>(row(14, c.patterns, c.points, c.doubleCount, c.taskTimes));
    const auto& total = node->getTotalNode();
    // The number of patterns decides on the notice for a hand without scoring data, not the
    // points, so the case with 0 points must not show it.
    EXPECT_EQ(findNamed(total, "noWinDataNode") != nullptr, c.patterns == 0);
    // Only the names listed in a case are compared; other nodes of the total area are not looked
    // at.
    for (const auto& [name, markup] : c.markups) EXPECT_EQ(markupOf(total, name), markup) << name;
    for (const auto& [name, y] : c.lineY) {
      auto line = findNamed(total, name);
      ASSERT_NE(line, nullptr) << name;
      EXPECT_NEAR(line->getPositionY(), y, 1e-3) << name;
    }
  }
}

TEST_F(PlayerSettleDetailNodeTest, ScreenshotOfAWinnersDetail) {
  // Built in place, so the picture shows the content without a slide. Nine patterns overflow the
  // grid, and one doubling with task x2 fills both multiplier lines.
  auto node = detail<DaZhongPlayerSettleDetailNode>(row(14, 9, 24, 1, 2), true);
  step(0.1f);
  pf::Image image = testsupport::screenshot("settle_detail_winner");
  // This only confirms that a picture was taken. Its content is not compared with anything here.
  EXPECT_GT(image.width(), 0);
}

}  // namespace
}  // namespace mj
