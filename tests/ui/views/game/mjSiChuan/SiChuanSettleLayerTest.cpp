/*
 * Checks how the result of a Sichuan round is laid out, from the lines on a seat's card up to a
 * tap on the finished screen. The tests build signed running-settlement records, pack them into
 * one seat's row, pass that row to a card part or detail panel, and read back texts, colours and
 * positions. Both the blood-flowing and the blood-battle variants take the same kind of row, so
 * differences in the expected texts come from the classes and not from the data. The last test
 * puts a whole blood-flowing screen into the scene, and there the fly-in must finish before a card
 * is tapped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/settle/SettleCellLineLayout.h"
#include "ui/views/game/settle/SettleFixture.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeSettleLayer.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSettleLayer.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/Screenshot.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::ids;

using testsupport::texts;
using testsupport::colourOf;
using testsupport::panel;

// The other seat's uid must match the key "7" in the fromNameArr that seatRow() builds, since the
// detail line finds the name of the other side through it.
constexpr int kSeat = 5, kOther = 7;

// One running-settlement record seen from seat 5: it receives (kWinStatus) or pays; a record with a
// multiple is a win.
pf::Table line(int action, int status, long long gold, int multiple = 0) {
  // Status and gold are passed separately and both carry a sign, so a paying line needs
  // kLoseStatus together with a negative amount. The other seat gets both negated: 800 for seat 5
  // becomes -800 for seat 7.
  pf::Table seat = {{"uid", kSeat}, {"status", status}, {"deltaGold", gold}};
  pf::Table other = {{"uid", kOther}, {"status", -status}, {"deltaGold", -gold}};
  pf::Table table = {{"action", action}, {"settles", {seat, other}}};
  // A kong line leaves these three fields out instead of setting them to zero. Every win gets the
  // same point, 1012, which the cards and the detail panel are expected to show as 清一色.
  if (multiple > 0) {
    table["allPoint"] = multiple;
    table["points"] = {1012};
    table["isWinAction"] = true;
  }
  return table;
}

SiChuanSeatLocalSettlePlayerDataPtr seatRow(const std::vector<pf::Table>& records, std::vector<int> wonTiles,
                                            long long gold = 0, const std::string& status = "") {
  // The hand is the same eleven tiles for every row. The won tiles are passed on their own and are
  // not derived from the records, so a row may hold more won tiles than winning records.
  pf::Table info = {{"deltaGold", gold}, {"gold", 5000}, {"handList", ids("1w 2w 3w 2s 3s 4s 3t 4t 5t 7t 7t")},
                    {"didWinCards", wonTiles}};
  // Without a status the key is missing altogether, not present with an empty text.
  if (!status.empty()) info["seatEndStatus"] = status;
  // Starting from an array keeps the field an array even when a row has no records.
  pf::Table recordArr = pf::Table::array();
  for (const auto& r : records) recordArr.push_back(r);
  return SiChuanSeatLocalSettlePlayerData::createWithTable({{"uid", kSeat},
                                                            {"player", {{"nickname", "玩家"}}},
                                                            {"settleInfo", info},
                                                            {"fromNameArr", {{"7", "下家"}}},
                                                            {"playerRealTimeSettle", recordArr}});
}

// Builds a card part on two host panels, each 236 wide. That width decides the second column in
// the position checks: 236 / 2 + 16 = 134.
template <class Part>
std::shared_ptr<Part> cardPart(const SeatLocalSettlePlayerDataPtr& row) {
  return SettleCellGameUINode::create<Part>({row, panel(236, 76), panel(236, 30)});
}

class SiChuanSettleScreenTest : public testsupport::SettleFixture {
 protected:
  void SetUp() override {
    SettleFixture::SetUp();
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("res/texture/alert.plist");
  }
};

// Places bare nodes, since only position and anchor matter here. The second column begins 16 past
// the middle, and the rows move up and closer together as the number of lines grows.
TEST(SettleCellLineLayout, RowsStartLowerAndSpreadWiderWithFewerLines) {
  struct Case {
    int lines;
    std::vector<pf::Vec2> at;
  };
  // The heights count down from the top of the panel. With five lines the rows lie 25 apart, so
  // the last one is at 18 + 2 * 25 = 68 below the top, which leaves y = 8 in a panel 76 high.
  const float w = 236, h = 76;
  const std::vector<Case> cases = {
      {1, {{w / 2, h - 38}}},
      {2, {{28, h - 38}, {w / 2 + 16, h - 38}}},
      {3, {{28, h - 30}, {w / 2 + 16, h - 30}, {28, h - 60}}},
      {5, {{28, h - 18}, {w / 2 + 16, h - 18}, {28, h - 43}, {w / 2 + 16, h - 43}, {28, h - 68}}},
      {6, {{28, h - 18}, {w / 2 + 16, h - 18}, {28, h - 43}, {w / 2 + 16, h - 43}, {28, h - 68}, {w / 2 + 16, h - 68}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    auto host = panel(w, h);
    std::vector<pf::NodePtr> lines;
    for (int i = 0; i < c.lines; ++i) lines.push_back(pf::Node::create());
    // The 28 is the x of the left column and the 16 is the distance of the right column from the
    // middle. A single line uses neither and goes to the middle.
    SettleCellLineLayout::place(*host, lines, 28, 16);
    for (int i = 0; i < c.lines; ++i) {
      EXPECT_EQ(lines[i]->getPosition(), c.at[i]) << "line " << i;
      // With more than one line the anchor is at the left edge, so x is where the text begins and
      // the lines of a column align whatever their length.
      EXPECT_FLOAT_EQ(lines[i]->getAnchorPoint().x, c.lines == 1 ? 0.5f : 0.f) << "a single line is centred";
    }
  }
}

TEST_F(SiChuanSettleScreenTest, BloodFlowingCardsCountWinsKongsAndWhatTheSeatSuffered) {
  // Three wins and a rain share the first row.
  auto winner = cardPart<XueLiuChenHeSettleCellGameUINode>(
      seatRow({line(MjAction::kChowWin, kWinStatus, 800, 4), line(MjAction::kAnGang, kWinStatus, 200)},
              {14, 15, 16}, 1000, "叫牌"));
  // The win count is 3 although there is only one winning record: it follows the three won tiles.
  // The rain is counted from its record.
  EXPECT_EQ(texts(winner->getLineLabels()), (std::vector<std::string>{"共胡了 3次", "下  雨 1次"}));
  EXPECT_EQ(winner->getLineLabels()[0]->getPositionY(), winner->getLineLabels()[1]->getPositionY());
  EXPECT_FLOAT_EQ(winner->getLineLabels()[0]->getPositionX(), 28);
  EXPECT_FLOAT_EQ(winner->getLineLabels()[1]->getPositionX(), 236 / 2 + 16);
  EXPECT_EQ(winner->getStatusLabel()->getString(), "叫牌");
  EXPECT_EQ(colourOf(winner->getStatusLabel()), XueLiuChenHeSettleCellGameUINode::kGainColor) << "a winner reads yellow";

  auto loser = cardPart<XueLiuChenHeSettleCellGameUINode>(
      seatRow({line(MjAction::kChowWin, kLoseStatus, -800, 4), line(MjAction::kMingGang, kLoseStatus, -100),
               line(MjAction::kMingGang, kWinStatus, 100), line(MjAction::kAnGang, kLoseStatus, -200)},
              {}, -1000, "花猪"));
  // The lines follow a fixed order of kinds and not the order of the records: the seat's own kong
  // was recorded third but comes first, ahead of what the seat suffered.
  EXPECT_EQ(texts(loser->getLineLabels()),
            (std::vector<std::string>{"刮  风 1次", "被胡了 1次", "被刮风 1次", "被下雨 1次"}));
  EXPECT_EQ(colourOf(loser->getLineLabels()[0]), XueLiuChenHeSettleCellGameUINode::kGainColor);
  EXPECT_EQ(colourOf(loser->getLineLabels()[1]), XueLiuChenHeSettleCellGameUINode::kLossColor);
  EXPECT_EQ(colourOf(loser->getStatusLabel()), XueLiuChenHeSettleCellGameUINode::kLossColor);

  // With neither records nor won tiles no line is made at all, so no line with a count of zero
  // appears.
  auto quiet = cardPart<XueLiuChenHeSettleCellGameUINode>(seatRow({}, {}, 0, "大叫"));
  EXPECT_TRUE(quiet->getLineLabels().empty()) << "only the status line";
  EXPECT_EQ(quiet->getStatusLabel()->getString(), "大叫");
}

TEST_F(SiChuanSettleScreenTest, BloodBattleCardsNameTheWinAndItsMultiple) {
  auto winner = cardPart<XueZhanDaoDiSettleCellGameUINode>(
      seatRow({line(MjAction::kAnGang, kWinStatus, 200), line(MjAction::kChowWin, kWinStatus, 800, 4)}, {14}, 1000,
              "叫牌"));
  // The win comes first although the kong was recorded before it. The 4 is the record's multiple,
  // where the blood-flowing card would show a number of wins.
  EXPECT_EQ(texts(winner->getLineLabels()), (std::vector<std::string>{"胡  了 4番", "下  雨 1次"}));
  // The row was given 叫牌 as its status, but here the name of the win takes its place. The payer
  // below has not won and keeps the status it was given.
  EXPECT_EQ(winner->getStatusLabel()->getString(), "胡(清一色)");
  EXPECT_EQ(colourOf(winner->getStatusLabel()), XueLiuChenHeSettleCellGameUINode::kGainColor);

  auto payer = cardPart<XueZhanDaoDiSettleCellGameUINode>(
      seatRow({line(MjAction::kChowWin, kLoseStatus, -800, 4)}, {}, -800, "叫牌"));
  EXPECT_EQ(texts(payer->getLineLabels()), std::vector<std::string>{"被胡了 1次"});
  EXPECT_EQ(payer->getStatusLabel()->getString(), "叫牌");
  EXPECT_EQ(colourOf(payer->getStatusLabel()), XueLiuChenHeSettleCellGameUINode::kLossColor);
}

TEST_F(SiChuanSettleScreenTest, DetailListsTheNewestLineFirstWithItsMultipleGoldAndOtherSide) {
  auto row = seatRow({line(MjAction::kChowWin, kWinStatus, 800, 4), line(MjAction::kAnGang, kLoseStatus, -200)},
                     {14}, 600);
  auto detail = PlayerSettleDetailNodeBase::create<XueLiuChengHePlayerSettleDetailNode>({row});
  ASSERT_NE(detail->getPointGrid(), nullptr);
  EXPECT_EQ(detail->getPointGrid()->getCellNumber(), 2) << "no filler cells";
  // Cells are numbered from 1, and cell 1 shows the last record of the row. That is why the kong,
  // passed second, is expected in the first cell.
  auto first = detail->gridCellAtIndex(*detail->getPointGrid(), 1);
  auto second = detail->gridCellAtIndex(*detail->getPointGrid(), 2);
  auto text = [](const pf::NodePtr& cell, const std::string& name) {
    auto label = std::dynamic_pointer_cast<pf::Label>(cell->getChildByName(name));
    // A missing label gives a marker of its own, so it cannot be mistaken for a label with an
    // empty text.
    return label ? label->getString() : "<none>";
  };
  EXPECT_EQ(text(first, "pointName"), "被下雨");
  EXPECT_EQ(text(first, "pointValue"), "<none>") << "no multiple on a kong line";
  EXPECT_EQ(text(first, "deltaGold"), "-200");
  EXPECT_EQ(text(first, "fromName"), "下家");
  EXPECT_EQ(colourOf(std::dynamic_pointer_cast<pf::Label>(first->getChildByName("pointName"))), (pf::Color3B{54, 68, 74}));
  EXPECT_EQ(text(second, "pointName"), "胡(清一色)");
  EXPECT_EQ(text(second, "pointValue"), "4倍");
  // A gain is written with a plus sign, which the panel adds; the record holds plain 800.
  EXPECT_EQ(text(second, "deltaGold"), "+800");

  auto empty = PlayerSettleDetailNodeBase::create<XueLiuChengHePlayerSettleDetailNode>({seatRow({}, {})});
  // Without records no grid is built, so code that uses the grid has to allow for null. A separate
  // node fills the place instead.
  EXPECT_EQ(empty->getPointGrid(), nullptr);
  EXPECT_NE(empty->getTotalNode()->getChildByName("noWinDataNode"), nullptr);
}

// Up to eight tiles stay in one row. Beyond that, 9 and 14 break after seven, while 15 breaks
// after eight, because rows of seven would need a third row for the last tile.
TEST_F(SiChuanSettleScreenTest, WonTilesLieInRowsOfAtMostEight) {
  struct Case {
    int tiles;
    std::vector<int> rows;
  };
  for (const Case& c : std::vector<Case>{{3, {3}}, {8, {8}}, {9, {7, 2}}, {14, {7, 7}}, {15, {8, 7}}}) {
    SCOPED_TRACE(c.tiles);
    auto detail = PlayerSettleDetailNodeBase::create<XueLiuChengHePlayerSettleDetailNode>({seatRow({}, {})});
    // The tiles are all alike because only their places are checked, and the row that makes the
    // panel is empty so that nothing else affects the list.
    auto list = detail->newWinCardListNode(CardData::createArr(std::vector<int>(c.tiles, 5)));
    // Count the tiles on each height, top row first.
    std::map<float, int, std::greater<float>> rows;
    // The height is the key and the map sorts it from high to low. Tiles count as one row only
    // when their heights are exactly equal.
    for (const auto& tile : list->getChildren()) ++rows[tile->getPositionY()];
    std::vector<int> counts;
    for (const auto& [y, n] : rows) counts.push_back(n);
    EXPECT_EQ(counts, c.rows);
  }
}

TEST_F(SiChuanSettleScreenTest, TotalsShowWinsBesideTheTilesOrTheRoundsGold) {
  auto flowing = PlayerSettleDetailNodeBase::create<XueLiuChengHePlayerSettleDetailNode>(
      {seatRow({line(MjAction::kChowWin, kWinStatus, 800, 4)}, {14, 15})});
  auto count = std::dynamic_pointer_cast<RichLabel>(flowing->getTotalNode()->getChildByName("winCountNode"));
  ASSERT_NE(count, nullptr);
  // The yellow 2 stands for the two won tiles; the row has just one winning record, so the total
  // follows the tiles here as well.
  EXPECT_NE(count->getString().value_or("").find("#fonts_yellow_2.png"), std::string::npos);
  EXPECT_NE(flowing->getTotalNode()->getChildByName("winCountNode"), nullptr);
  EXPECT_NE(flowing->getTotalNode()->getChildByName("winCardListNode"), nullptr);

  struct Case {
    long long gold;
    std::string font, expectedWords, digit;
  };
  // The sign of the gold selects the wording and the digit font: yellow for a gain and blue for a
  // loss. The digit looked for is the leading 1 of 1200.
  for (const Case& c : std::vector<Case>{{1200, "jinb", "gong yin jinb", "#fonts_yellow_1.png"},
                                         {-1200, "jind", "gong2 shu jind2", "#fonts_blue_1.png"}}) {
    SCOPED_TRACE(c.gold);
    auto battle = PlayerSettleDetailNodeBase::create<XueZhanDaoDiPlayerSettleDetailNode>(
        {seatRow({line(MjAction::kChowWin, kWinStatus, 800, 4)}, {14}, c.gold), {750, 410}, c.font});
    auto total = std::dynamic_pointer_cast<RichLabel>(battle->getTotalNode()->getChildByName("winCountNode"));
    ASSERT_NE(total, nullptr);
    const std::string markup = total->getString().value_or("");
    std::istringstream words(c.expectedWords);
    // Splits the expected words at blanks and looks for one picture per word, so "jinb" is
    // searched for as #table_settle_fonts_jinb.png. The order of the pictures is not checked.
    for (std::string word; words >> word;) {
      EXPECT_NE(markup.find("#table_settle_fonts_" + word + ".png"), std::string::npos) << word;
    }
    EXPECT_NE(markup.find(c.digit), std::string::npos);
    // A loss must not contain the minus picture, since the words and the blue digits already
    // express it.
    EXPECT_EQ(markup.find("jianhao"), std::string::npos) << "no sign";
  }
}

TEST_F(SiChuanSettleScreenTest, ATapOnABloodFlowingCardOpensItsDetailAndASecondClosesIt) {
  // The four results cancel out: 3800 - 1200 - 1200 - 1400 = 0. The first row has nine won tiles,
  // so its detail also exercises the split into two rows of tiles.
  SeatLocalSettleData::RowArr rows = {
      seatRow({line(MjAction::kChowWin, kWinStatus, 800, 4), line(MjAction::kAnGang, kWinStatus, 600),
               line(MjAction::kDrawWin, kWinStatus, 2400, 8)},
              {14, 15, 16, 18, 18, 22, 23, 24, 25}, 3800, "叫牌"),
      seatRow({line(MjAction::kChowWin, kLoseStatus, -800, 4)}, {}, -1200, "大叫"),
      seatRow({line(MjAction::kAnGang, kLoseStatus, -200)}, {}, -1200, "花猪"),
      seatRow({}, {}, -1400, "叫牌")};
  auto screen = SettleLayer::create<XueLiuChengHeSettleLayer>(pf::Table{{"settleCellName", "SettleCell"}},
                                                              std::make_shared<SeatLocalSettleData>(-1, nullptr, 1, rows));
  scene_->addChild(screen, 10);
  // The fly-in has to be over before the tap, because the tap point is worked out from the group's
  // resting position.
  step(SettleLayer::kFlyInTotal + 0.5f);
  const auto groups = screen->getCellGroups();
  ASSERT_EQ(groups.size(), 4u);
  ASSERT_NE(std::dynamic_pointer_cast<XueLiuChenHeSettleCellGameUINode>(groups[0]->getGameUINode()), nullptr);
  const pf::Size s = groups[0]->getContentSize();
  // The point lies half a card's width to the left of the group's position. The second tap uses
  // the same point, so it also checks that the opened detail does not swallow the tap meant for
  // the card.
  tap(groups[0]->getPosition() + pf::Vec2(-s.width / 2, 0));
  step(0.5f);
  EXPECT_EQ(screen->getClickedCell(), groups[0]);
  auto detail = std::dynamic_pointer_cast<XueLiuChengHePlayerSettleDetailNode>(groups[0]->getDetailNode());
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->getActionNode()->isVisible());
  testsupport::screenshot("settle_xueliu_detail_open");

  tap(groups[0]->getPosition() + pf::Vec2(-s.width / 2, 0));
  step(0.5f);
  EXPECT_EQ(screen->getClickedCell(), nullptr);
  // The detail is still held from the first tap. Closing hides its action node, and the check
  // reads that on the same object instead of looking for a new one.
  EXPECT_FALSE(detail->getActionNode()->isVisible());
}

}  // namespace
}  // namespace mj
