/*
 * Checks the settlement views of this game at three levels: the card part of one seat's cell, the
 * detail panel of one row, and the whole layer opened in a scene. Each test builds rows with
 * seatRow and passes them to cardPart, to the detail node or to the fixture's open. The ready-hand
 * word also depends on the seat data in the global SeatManager, which startRound fills and
 * TearDown empties. The detail test has to build a card part first, because that step puts the
 * row's lines in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "table/seat/SeatManager.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleLayer.h"
#include "ui/views/game/settle/SettleFixture.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/Screenshot.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::ids;

using testsupport::texts;
using testsupport::colourOf;
using testsupport::panel;

// The text colours expected below: yellow for a winner's status, light blue for a sum the seat
// pays and for the status of a seat that did not win.
const pf::Color3B kYellow{254, 247, 63}, kLightBlue{173, 212, 230};

// One settlement line in short form. The points are a magnitude and receives carries the
// direction, so {2016, false, 2} means two points paid, not minus two received.
struct Show {
  int id;
  bool receives;
  long long points;
  int num = 1;
};

// Builds a seat's row with a fixed eleven-tile hand and no melds. The total is set by allPoint and
// is not summed from the shows, so a test must pass both. Gold is ten times the total, and a total
// of zero takes win status -1 just as a loss does: 4 gives gold 40 and status 1, while 0 gives
// gold 0 and status -1.
GuiYangZhuoJiSeatLocalSettlePlayerDataPtr seatRow(int uid, const std::vector<Show>& shows, int allPoint = 0) {
  auto row = std::make_shared<GuiYangZhuoJiSeatLocalSettlePlayerData>();
  row->setUid(uid);
  row->setNickname("玩家" + std::to_string(uid));
  row->setHandCardDataArr(testsupport::tiles("1w 2w 3w 2s 3s 4s 3t 4t 5t 7t 7t"));
  row->setPairDataArr(PairDataArr{});
  row->setAllPoint(allPoint);
  row->setDeltaGold(allPoint * 10);
  row->setWinStatus(allPoint > 0 ? 1 : -1);
  GuiYangZhuoJiSeatLocalSettlePlayerData::RowArr lines;
  for (const Show& s : shows) {
    auto line = std::make_shared<GuiYangZhuoJiLocalSettlePlayerShowData>();
    line->setPointData(GuiYangZhuoJiPointDataBase::create(s.id));
    line->setStatus(s.receives);
    line->setAllPoint(s.points);
    // Only the gold is signed: two points paid store allPoint 2 and deltaGold -20, and the view
    // has to take the sign of the points from the status.
    line->setDeltaGold(s.receives ? s.points * 10 : -s.points * 10);
    line->setNum(s.num);
    line->setFromName("三家");
    lines.push_back(line);
  }
  // The lines stay in the order the test gave, which lets the tests prove that the views do the
  // sorting and merging.
  row->setSettleRowArr(lines);
  return row;
}

// The first panel's size, 236 by 76, is the base of the label positions expected in the chicken
// test.
std::shared_ptr<GuiYangZhuoJiSettleCellGameUINode> cardPart(const SeatLocalSettlePlayerDataPtr& row) {
  return SettleCellGameUINode::create<GuiYangZhuoJiSettleCellGameUINode>({row, panel(236, 76), panel(236, 30)});
}

class GuiYangZhuoJiSettleScreenTest : public testsupport::SettleFixture {
 protected:
  void SetUp() override {
    SettleFixture::SetUp();
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("res/texture/alert.plist");
  }
  void TearDown() override {
    // The manager outlives the test, so a round left in it would give later tests a ready-hand
    // word they do not expect.
    gMgr().getSeatManager()->setSeatData(nullptr);
    SettleFixture::TearDown();
  }
  // A Guiyang round of uids 1 to 4 where uid 1 ended with a ready hand.
  static void startRound() {
    pf::Table players = pf::Table::array(), cards = pf::Table::array();
    for (int uid = 1; uid <= 4; ++uid) {
      players.push_back({{"uid", uid}, {"isRobot", true}, {"online", true}, {"position", uid}, {"gold", 100000}});
      // Only uid 1 carries the ready-hand flag, so the other three seats serve as the
      // counterexample in the status test.
      cards.push_back({{"uid", uid}, {"position", uid}, {"handList", ids("1w 2w 3w")}, {"isJiaoZui", uid == 1}});
    }
    auto round = GuiYangZhuoJiSeatData::getVariant().create(
        {{"bid", 1}, {"status", 2}, {"gameId", 99},
         {"room", {{"hall", 105}, {"room", 1051}, {"base", 1}, {"gameType", 5}}},
         {"players", players}, {"playerCards", cards}, {"lastAction", pf::Table::object()}});
    gMgr().getSeatManager()->setSeatData(round);
  }
  // Wraps the rows in settlement data and attaches the layer to the scene, so that the step calls
  // can run its timed parts.
  std::shared_ptr<GuiYangZhuoJiSettleLayer> open(const pf::Table& params, SeatLocalSettleData::RowArr rows) {
    auto screen = SettleLayer::create<GuiYangZhuoJiSettleLayer>(
        params, std::make_shared<SeatLocalSettleData>(-1, nullptr, 1, std::move(rows)));
    scene_->addChild(screen, 10);
    return screen;
  }
};

// Ids run through the suits nine at a time: 14 is 14 - 9 = 5 of tiao, and 27 is 27 - 18 = 9 of
// tong. The cases sit mostly at the ends of the suits, where an off-by-one would show.
TEST(GuiYangZhuoJiSettleLayer, TileFacesNameRankAndSuit) {
  const std::vector<std::pair<int, std::string>> cases = {{1, "#majiang_1_1wan.png"},
                                                          {9, "#majiang_1_9wan.png"},
                                                          {14, "#majiang_1_5tiao.png"},
                                                          {18, "#majiang_1_9tiao.png"},
                                                          {27, "#majiang_1_9tong.png"}};
  for (const auto& [id, name] : cases) EXPECT_EQ(GuiYangZhuoJiSettleLayer::tileFaceName(id), name) << id;
}

TEST_F(GuiYangZhuoJiSettleScreenTest, ChickenSumsMergeByGroupAndAtMostSixShow) {
  // 冲锋鸡 +3 and 冲金鸡 +6 are one line under the higher id's label; 幺鸡 +2 against 金鸡 −2 is none.
  auto chickens = cardPart(seatRow(1, {{2017, true, 6}, {2013, true, 3}, {2014, true, 2}, {2016, false, 2}}));
  EXPECT_EQ(texts(chickens->getLineLabels()), std::vector<std::string>{"冲金鸡 +9番"});
  EXPECT_FLOAT_EQ(chickens->getLineLabels()[0]->getPositionX(), 236 / 2) << "a single line is centred";

  // Seven separate sums for six places. The labels follow neither the given order nor the ids: the
  // paid line comes second, although both paid ids, 2019 and 2024, are higher than the 2014 behind
  // the third label.
  auto seven = cardPart(seatRow(1, {{2024, false, 1},
                                    {2013, true, 2},
                                    {2019, false, 1},
                                    {2014, true, 1},
                                    {2015, true, 1},
                                    {2022, true, 3},
                                    {2023, true, 2}}));
  EXPECT_EQ(texts(seven->getLineLabels()), (std::vector<std::string>{"冲锋鸡 +2番", "责任鸡 -1番", "幺    鸡 +1番",
                                                                    "翻牌鸡 +1番", "闷    豆 +3番", "转弯豆  +2番"}));
  EXPECT_EQ(colourOf(seven->getLineLabels()[1]), kLightBlue);
  // Several lines fill two columns from left to right, at x 22 and x 128. Index 4 is therefore the
  // left label of the third row, and its y is 76 - 18 - 2 * 25 = 8.
  EXPECT_FLOAT_EQ(seven->getLineLabels()[0]->getPositionX(), 22);
  EXPECT_FLOAT_EQ(seven->getLineLabels()[1]->getPositionX(), 236 / 2 + 10);
  EXPECT_FLOAT_EQ(seven->getLineLabels()[4]->getPositionY(), 76 - 18 - 2 * 25);
}

TEST_F(GuiYangZhuoJiSettleScreenTest, StatusNamesTheWinnersPatternsOrTheReadyHand) {
  startRound();
  auto winner = cardPart(seatRow(2, {{2013, true, 1}, {2200, true, 4}}));
  EXPECT_EQ(winner->getStatusLabel()->getString(), "自摸平胡");
  EXPECT_EQ(colourOf(winner->getStatusLabel()), kYellow);

  struct Case {
    int uid;
    std::string status;
  };
  for (const Case& c : std::vector<Case>{{1, "叫嘴"}, {3, "未叫嘴"}}) {
    // A winning pattern the seat paid for does not make it a winner.
    auto seat = cardPart(seatRow(c.uid, {{2200, false, 4}}));
    EXPECT_EQ(seat->getStatusLabel()->getString(), c.status);
    EXPECT_EQ(colourOf(seat->getStatusLabel()), kLightBlue);
  }
  gMgr().getSeatManager()->setSeatData(nullptr);
  EXPECT_EQ(cardPart(seatRow(1, {}))->getStatusLabel()->getString(), "") << "no round, no ready-hand word";
}

TEST_F(GuiYangZhuoJiSettleScreenTest, DetailListsEveryLineByIdWithCountSignAndSide) {
  auto row = seatRow(1, {{2028, false, 2}, {2013, true, 3, 2}, {2002, true, 4}, {2022, false, 1}}, 4);
  // The node is dropped at once. The sorting stays because the row is shared by pointer, and the
  // detail below receives that same row.
  cardPart(row);  // sorts the row's lines
  auto detail = PlayerSettleDetailNodeBase::create<GuiYangZhuoJiPlayerSettleDetailNode>({row});
  ASSERT_NE(detail->getPointGrid(), nullptr);
  ASSERT_EQ(detail->getPointGrid()->getCellNumber(), 4);
  auto text = [&](int index, const std::string& name) {
    auto cell = detail->gridCellAtIndex(*detail->getPointGrid(), index);
    auto label = std::dynamic_pointer_cast<pf::Label>(cell->getChildByName(name));
    return label ? label->getString() : "<none>";
  };
  EXPECT_EQ(text(1, "pointName"), "自摸");
  EXPECT_EQ(text(1, "pointCount"), "<none>");
  EXPECT_EQ(text(1, "pointValue"), "+4番");
  EXPECT_EQ(text(2, "pointName"), "冲锋鸡");
  EXPECT_EQ(text(2, "pointCount"), "2只");
  EXPECT_EQ(text(3, "pointCount"), "1个");
  EXPECT_EQ(text(3, "pointValue"), "-1番");
  EXPECT_EQ(text(4, "pointName"), "查叫嘴");
  EXPECT_EQ(text(4, "fromName"), "三家");
}

TEST_F(GuiYangZhuoJiSettleScreenTest, TotalIsOneLineUnlessTheSumWasMultiplied) {
  auto single = PlayerSettleDetailNodeBase::create<GuiYangZhuoJiPlayerSettleDetailNode>({seatRow(1, {{2002, true, 4}}, 4)});
  EXPECT_NE(single->getTotalNode()->getChildByName("allPointNode"), nullptr);
  EXPECT_EQ(single->getTotalNode()->getChildByName("sumTimesNode"), nullptr);

  auto negative = PlayerSettleDetailNodeBase::create<GuiYangZhuoJiPlayerSettleDetailNode>({seatRow(1, {{2002, false, 4}}, -4)});
  // The total is rich text built from digit images, so the test looks for frame names: -4 needs
  // the blue minus frame and the blue 4.
  auto total = std::dynamic_pointer_cast<RichLabel>(negative->getTotalNode()->getChildByName("allPointNode"));
  ASSERT_NE(total, nullptr);
  EXPECT_NE(total->getString().value_or("").find("#fonts_blue_jianhao.png"), std::string::npos);
  EXPECT_NE(total->getString().value_or("").find("#fonts_blue_4.png"), std::string::npos);

  auto doubledRow = seatRow(1, {{2002, true, 4}}, 4);
  // A double count of 1 is enough to replace the single total line with the separate sum and total
  // nodes.
  doubledRow->setDoubleCount(1);
  auto doubled = PlayerSettleDetailNodeBase::create<GuiYangZhuoJiPlayerSettleDetailNode>({doubledRow});
  EXPECT_NE(doubled->getTotalNode()->getChildByName("sumTimesNode"), nullptr);
  EXPECT_NE(doubled->getTotalNode()->getChildByName("hejiNode"), nullptr);

  auto empty = PlayerSettleDetailNodeBase::create<GuiYangZhuoJiPlayerSettleDetailNode>({seatRow(1, {})});
  EXPECT_NE(empty->getTotalNode()->getChildByName("noWinDataNode"), nullptr);
}

TEST_F(GuiYangZhuoJiSettleScreenTest, TheTurnedChickenTileShowsAfterTheCards) {
  // A missing tile id and an id of 0 both mean that no chicken was turned, so no node is made.
  EXPECT_EQ(open(pf::Table::object(), {seatRow(1, {})})->getGameUINode(), nullptr);
  EXPECT_EQ(open({{"zhuoJiId", 0}}, {seatRow(1, {})})->getGameUINode(), nullptr);

  startRound();
  auto screen = open({{"zhuoJiId", 14}}, {seatRow(1, {{2200, true, 4}, {2013, true, 3}, {2014, true, 2}}, 9),
                                          seatRow(2, {{2200, false, 4}, {2013, false, 3}}, -7),
                                          seatRow(3, {{2014, false, 2}, {2022, false, 1}}, -1),
                                          seatRow(4, {{2022, true, 1}}, -1)});
  const pf::NodePtr& chicken = screen->getGameUINode();
  ASSERT_NE(chicken, nullptr);
  auto face = std::dynamic_pointer_cast<pf::Sprite>(chicken->getChildByName("zhuoJiFace"));
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->getSpriteFrame());
  // The node exists from the start but stays hidden until its delay has run, so a null check alone
  // would not prove that the player sees it.
  EXPECT_FALSE(chicken->isVisible());
  step(2.3f);
  EXPECT_TRUE(chicken->isVisible());
  step(1);
  testsupport::screenshot("settle_guiyang_chicken_tile");
}

}  // namespace
}  // namespace mj
