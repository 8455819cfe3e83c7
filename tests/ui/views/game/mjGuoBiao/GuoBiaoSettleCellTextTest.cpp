/*
 * Checks the two texts a settlement card shows for a player, the way the hand ended and the line
 * with the total, first as plain values and then as labels. forDaZhong and forErRen build the
 * values from a player's row by the rules for four and for two players, and addLabels puts them on
 * the panels of a card or, where a panel is missing, on the host node.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"
#include "ui/uikit/KitFixture.h"
#include "ui/views/game/mjGuoBiao/GuoBiaoSettleCellText.h"
#include "platform/render/Label.h"

namespace mj {
namespace {

TEST(GuoBiaoSettleCellText, WinnersAreYellowWithTheirPointsLine) {
  using Text = GuoBiaoSettleCellText;
  struct Case {
    bool twoPlayer;
    std::string action;
    int points, doubleCount, taskTimes;
    // Depends on the action and not on the points: a winner with 0 points is still yellow, and a
    // loser with 24 is pale.
    bool yellow;
    std::optional<std::string> line;
  };
  // With two players the points are multiplied by the doublings and the task: 8 points, two
  // doublings and a multiplier of 3 give 8 * 4 * 3 = 96. The opening word changes along with it: 共
  // once the factor is above 1, as in 96 and 16, and 合 while the total equals the plain points.
  const std::vector<Case> cases = {
      {false, "自摸", 24, 0, 1, true, "合  计  24番"},
      {false, "捉炮胡", 8, 0, 1, true, "合  计  8番"},
      {false, "自摸", 0, 0, 1, true, std::nullopt},  // four players: no line without points
      {false, "点炮", 24, 0, 1, false, std::nullopt},
      {false, "被自摸", 24, 0, 1, false, std::nullopt},
      {false, "", 0, 0, 1, false, std::nullopt},
      {true, "自摸", 8, 2, 3, true, "共  计  96番"},
      {true, "捉炮胡", 8, 0, 2, true, "共  计  16番"},
      {true, "自摸", 8, 0, 1, true, "合  计  8番"},
      {true, "自摸", 0, 0, 1, true, "合  计  0番"},  // two players: every winner has a line
      {true, "自摸", 8, 0, 0, true, "合  计  8番"},  // a task multiplier below 1 counts as 1
      {true, "点炮", 8, 2, 3, false, std::nullopt},
      {true, "被自摸", 8, 0, 1, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.twoPlayer ? "two players, " : "four players, ") << c.action << " "
                                    << c.points);
    GuoBiaoSeatLocalSettlePlayerData row;
    row.setWinActionName(c.action);
    row.setAllPoint(c.points);
    row.setDoubleCount(c.doubleCount);
    row.setTaskTimes(c.taskTimes);
    const Text text = c.twoPlayer ? Text::forErRen(row) : Text::forDaZhong(row);
    EXPECT_EQ(text.winActionName, c.action);
    const pf::Color3B expected = c.yellow ? Text::kWinnerColor : Text::kPaleColor;
    // Channels are compared as ints, so a failure prints the three numbers.
    EXPECT_EQ((std::vector<int>{text.colour.r, text.colour.g, text.colour.b}),
              (std::vector<int>{expected.r, expected.g, expected.b}));
    EXPECT_EQ(text.pointLine, c.line);
  }
}

class GuoBiaoSettleCellLabelsTest : public testsupport::KitFixture {};

TEST_F(GuoBiaoSettleCellLabelsTest, NameSitsOnTheWinActionPanelAndPointsInTheSpecialPanel) {
  GuoBiaoSeatLocalSettlePlayerData row;
  row.setWinActionName("自摸");
  row.setAllPoint(24);
  auto host = pf::Node::create();
  // The panels differ in height, 30 and 80, so a label centred on the wrong one would be noticed.
  // The name stands on the bottom edge at half the width, (100, 0), and the points line in the
  // middle of its panel, (100, 40).
  auto winAction = pf::Node::create();
  winAction->setContentSize(pf::Size(200, 30));
  auto special = pf::Node::create();
  special->setContentSize(pf::Size(200, 80));
  // The last argument is the width assumed where a panel is missing. Both panels are given here,
  // so x comes from their width of 200 and is 100, not 118.
  GuoBiaoSettleCellText::forDaZhong(row).addLabels(*host, winAction, special, 236);
  auto name = std::dynamic_pointer_cast<pf::Label>(winAction->getChildByName("winActionName"));
  auto points = std::dynamic_pointer_cast<pf::Label>(special->getChildByName("pointLine"));
  ASSERT_TRUE(name && points);
  EXPECT_EQ(name->getString(), "自摸");
  EXPECT_EQ(name->getPosition(), pf::Vec2(100, 0));
  EXPECT_EQ(name->getAnchorPoint(), pf::Vec2(0.5f, 0));
  EXPECT_EQ(name->getTextColor(), (pf::Color4B{254, 247, 63, 255}));
  EXPECT_EQ(points->getString(), "合  计  24番");
  EXPECT_EQ(points->getPosition(), pf::Vec2(100, 40));

  // Without panels the labels go on the host, placed as in panels of the default size; a loser
  // has no points line.
  GuoBiaoSeatLocalSettlePlayerData loser;
  loser.setWinActionName("点炮");
  auto bare = pf::Node::create();
  // No panels this time, so the given width counts: 238 / 2 = 119.
  GuoBiaoSettleCellText::forErRen(loser).addLabels(*bare, nullptr, nullptr, 238);
  ASSERT_NE(bare->getChildByName("winActionName"), nullptr);
  EXPECT_EQ(bare->getChildByName("winActionName")->getPosition(), pf::Vec2(119, 0));
  // The pointLine of a loser is empty, and no label may be made for it, not even a blank one.
  EXPECT_EQ(bare->getChildByName("pointLine"), nullptr);
}

}  // namespace
}  // namespace mj
