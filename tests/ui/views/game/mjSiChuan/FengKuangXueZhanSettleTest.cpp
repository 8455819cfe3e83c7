// The crazy blood battle settlement card part and detail, drawn by the real renderer off-screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanPlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSettleCellGameUINode.h"
#include "ui/views/game/settle/SettleFixture.h"
#include "platform/render/Label.h"
#include "support/Screenshot.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::panel;

// Two uids are enough for these records: kOwn is the seat whose settlement is drawn, kOther the
// counterpart on the far side of the payment.
constexpr int kOwn = 1, kOther = 2;
const pf::Color4B kYellow{254, 247, 63, 255};
const pf::Color4B kLightBlue{173, 212, 230, 255};

// The own seat's view of a payment between it and one other seat.
SiChuanRealTimeSettlePlayerDataPtr payment(int action, int status, long long delta, int allPoint = 0,
                                          bool isWin = false) {
  // The record holds two mirrored rows: status and gold are both negated for the other seat, so
  // the gold adds up to zero. payment(kAnGang, kLoseStatus, -400) gives the own seat -400 and the
  // other seat +400, and the record's own uid is then kOther, the side that receives.
  const auto record = SiChuanRealTimeSettleData::createWithTable(
      {{"uid", status == kWinStatus ? kOwn : kOther},
       {"action", action},
       {"allPoint", allPoint},
       {"isWinAction", isWin},
       {"settles", pf::Table::array({{{"uid", kOwn}, {"status", status}, {"deltaGold", delta}},
                                     {{"uid", kOther}, {"status", -status}, {"deltaGold", -delta}}})}});
  // Static storage keeps the map alive after the function returns, so the address handed over
  // below stays valid. Only kOther has a name, being the counterpart in these payments.
  static const std::map<int, std::string> names{{kOther, "对家"}};
  return SiChuanRealTimeSettlePlayerData::createWithTable(record.get(), kOwn, &names);
}

// Builds the row of the own seat with the payments in the order given. Won tiles and payments are
// independent inputs: a test can pass a payment without a won tile, or won tiles without a
// payment, and so tell which of the two a view reads.
std::shared_ptr<SiChuanSeatLocalSettlePlayerData> seatRow(std::vector<SiChuanRealTimeSettlePlayerDataPtr> payments,
                                                          int wonTiles, const std::string& status = "叫牌") {
  auto row = std::make_shared<SiChuanSeatLocalSettlePlayerData>();
  row->setUid(kOwn);
  row->setSeatEndStatus(status);
  row->setRealTimeSettleArr(std::move(payments));
  std::vector<int> tiles;
  // Ids run from 1 to 27 and then start over, so i = 26 gives 27 and i = 27 gives 1 again. A
  // wonTiles of 0 leaves the list empty, which is how a seat without a win is set up.
  for (int i = 0; i < wonTiles; ++i) tiles.push_back(1 + i % 27);
  row->setWinCardDataArr(CardData::createArr(tiles));
  row->setHandCardDataArr(testsupport::tiles("1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 5s"));
  return row;
}

// Looks at direct children alone, in the order of getChildren, and leaves out nodes that are not
// labels. The tests index the result, so a label nested deeper or added in another order changes
// what they compare.
std::vector<std::shared_ptr<pf::Label>> labelsIn(const pf::Node& node) {
  std::vector<std::shared_ptr<pf::Label>> out;
  for (const auto& child : node.getChildren()) {
    if (auto label = std::dynamic_pointer_cast<pf::Label>(child)) out.push_back(label);
  }
  return out;
}

// Depth-first search that tests the node itself before its children, so the first match wins if a
// name occurs twice. The node passed in must not be null; a null result means that nothing in its
// tree has the name.
pf::NodePtr findNamed(const pf::NodePtr& node, const std::string& name) {
  if (node->getName() == name) return node;
  for (const auto& child : node->getChildren()) {
    if (auto found = findNamed(child, name)) return found;
  }
  return nullptr;
}

std::string labelText(const pf::NodePtr& cell, const std::string& name) {
  auto label = std::dynamic_pointer_cast<pf::Label>(findNamed(cell, name));
  return label ? label->getString() : "<none>";
}

class FengKuangXueZhanSettleTest : public testsupport::SeatViewFixture {
 protected:
  // Builds the node through create, puts it in the scene and runs one frame, so a test can read
  // the grid's cells as soon as this returns.
  std::shared_ptr<FengKuangXueZhanPlayerSettleDetailNode> detail(const SeatLocalSettlePlayerDataPtr& row) {
    PlayerSettleDetailNodeBase::Params params;
    params.playerSettleData = row;
    params.isDontNeedShowAmin = true;
    auto node = PlayerSettleDetailNodeBase::create<FengKuangXueZhanPlayerSettleDetailNode>(params);
    scene_->addChild(node);
    step(1.0f / 60);  // the grid lays its cells out on the next frame
    return node;
  }
};

// The lines keep a fixed order: wins, wind, rain, won against, then wind and rain paid for. A kind
// that did not happen leaves no gap; later lines move up and fill the left column before the right
// one of each row.
TEST_F(FengKuangXueZhanSettleTest, CardLinesPairUpInTwoColumnsByHowManyKindsHappened) {
  namespace A = MjAction;
  struct Line {
    std::string text;
    pf::Vec2 position;
    pf::Color4B colour;
  };
  struct Case {
    const char* what;
    std::vector<SiChuanRealTimeSettlePlayerDataPtr> payments;
    // The number in the wins line comes from this tile count, not from the winning payments: the
    // last case has 3 tiles and no payment received for a win, and still expects 3.
    int wonTiles;
    // Expected labels in drawing order; an empty list means the special panel must hold no label.
    std::vector<Line> lines;
  };
  // A single line sits in the middle of the 236 x 76 panel, at 236 / 2 = 118 and 76 / 2 = 38.
  // Several lines use x = 28 and x = 134: one row stays at 38, two rows lie 30 apart at 46 and 16,
  // three rows at 58, 33 and 8. Kong lines count payments, so two kMingGang receipts make one line
  // with a 2, while kTuiShui makes none.
  const std::vector<Case> cases = {
      {"nothing happened: the status line alone", {payment(A::kTuiShui, kWinStatus, 100)}, 0, {}},
      {"one win: centred", {}, 1, {{"共胡了 1次", {118, 38}, kYellow}}},
      {"paid for two kongs",
       {payment(A::kMingGang, kLoseStatus, -200), payment(A::kAnGang, kLoseStatus, -400)},
       0,
       {{"被刮风 1次", {28, 38}, kLightBlue}, {"被下雨 1次", {134, 38}, kLightBlue}}},
      {"wins, wind and won against",
       {payment(A::kMingGang, kWinStatus, 600), payment(A::kDrawWin, kLoseStatus, -800, 4, true),
        payment(A::kChowWin, kWinStatus, 300, 2, true)},
       2,
       {{"共胡了 2次", {28, 46}, kYellow}, {"刮  风 1次", {134, 46}, kYellow}, {"被胡了 1次", {28, 16}, kLightBlue}}},
      {"every kind: three rows 25 apart",
       {payment(A::kMingGang, kWinStatus, 600), payment(A::kMingGang, kWinStatus, 600),
        payment(A::kAnGang, kWinStatus, 1200), payment(A::kChowWin, kLoseStatus, -800, 4, true),
        payment(A::kMingGang, kLoseStatus, -200), payment(A::kAnGang, kLoseStatus, -400)},
       3,
       {{"共胡了 3次", {28, 58}, kYellow},
        {"刮  风 2次", {134, 58}, kYellow},
        {"下  雨 1次", {28, 33}, kYellow},
        {"被胡了 1次", {134, 33}, kLightBlue},
        {"被刮风 1次", {28, 8}, kLightBlue},
        {"被下雨 1次", {134, 8}, kLightBlue}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto special = panel(236, 76), winAction = panel(236, 30);
    // The returned node is dropped, because the labels under test become children of the two
    // panels, and the local pointers keep those alive.
    SettleCellGameUINode::create<FengKuangXueZhanSettleCellGameUINode>({seatRow(c.payments, c.wonTiles), special,
                                                                        winAction});
    const auto status = labelsIn(*winAction);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0]->getString(), "叫牌");
    // Half the panel width together with a bottom-centre anchor keeps the status centred whatever
    // its length.
    EXPECT_EQ(status[0]->getPosition(), pf::Vec2(118, 0));
    EXPECT_EQ(status[0]->getAnchorPoint(), pf::Vec2(0.5f, 0));
    EXPECT_EQ(status[0]->getTextColor(), kLightBlue);
    const auto lines = labelsIn(*special);
    // Has to end the test on a mismatch, because the loop below indexes the expected lines with
    // the same i.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->getString(), c.lines[i].text);
      EXPECT_EQ(lines[i]->getPosition(), c.lines[i].position) << c.lines[i].text;
      EXPECT_EQ(lines[i]->getTextColor(), c.lines[i].colour) << c.lines[i].text;
      // A lone line is anchored at its middle, lines in columns at their left edge so that their
      // starts align.
      EXPECT_FLOAT_EQ(lines[i]->getAnchorPoint().x, lines.size() == 1 ? 0.5f : 0);
    }
  }
}

TEST_F(FengKuangXueZhanSettleTest, MissingPanelsTakeTheirDefaultSizesAndNoDataDrawsNothing) {
  // Without panels the labels become direct children of the node, the status first and the wins
  // line second. They land on the same points as in the panels of the test above, which is how the
  // default sizes are proved.
  auto node = SettleCellGameUINode::create<FengKuangXueZhanSettleCellGameUINode>({seatRow({}, 1), nullptr, nullptr});
  const auto labels = labelsIn(*node);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->getPosition(), pf::Vec2(118, 0)) << "236 x 30";
  EXPECT_EQ(labels[1]->getPosition(), pf::Vec2(118, 38)) << "236 x 76";
  auto empty = SettleCellGameUINode::create<FengKuangXueZhanSettleCellGameUINode>({nullptr, nullptr, nullptr});
  EXPECT_TRUE(empty->getChildren().empty());
}

// The column count follows the number of tiles: 8 tiles still share one row, 9 and 14 use seven
// columns, 15 to 17 use eight. A list with fewer tiles than that is only as wide as its tiles, as
// the single tile shows.
TEST_F(FengKuangXueZhanSettleTest, WonTilesLieInRowsOfEightOrSevenFilledFromTheTop) {
  struct Case {
    int tiles, columns, rows;
  };
  const Case cases[] = {{15, 8, 2}, {14, 7, 2}, {9, 7, 2}, {8, 8, 1}, {16, 8, 2}, {17, 8, 3}, {1, 1, 1}};
  // The cell size is measured on a real card instead of being written down, with 5 added to the
  // height as the step from row to row.
  auto probe = CardNode::create(CardData::create(1), pf::Table{{"state", 17}});
  const float w = probe->getContentSize().width, h = probe->getContentSize().height + 5;
  ASSERT_GT(w, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tiles << " tiles");
    auto node = std::make_shared<FengKuangXueZhanPlayerSettleDetailNode>();
    std::vector<int> ids(static_cast<std::size_t>(c.tiles), 5);
    auto list = node->newWinCardListNode(CardData::createArr(ids));
    EXPECT_EQ(list->getContentSize(), pf::Size(c.columns * w, c.rows * h));
    const auto& tiles = list->getChildren();
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(c.tiles));
    // The first tile at the top left, the last in the bottom row after the full ones.
    const int last = c.tiles - 1, lastColumn = last % c.columns;
    // Keyed by height, so begin() is the bottom row and rbegin() the top one. Tiles of one row
    // overwrite the same entry, so the size is the number of rows, provided their y values are
    // exactly equal.
    std::map<float, int> zByY;
    for (const auto& tile : tiles) zByY[tile->getPositionY()] = tile->getLocalZOrder();
    EXPECT_EQ(zByY.size(), static_cast<std::size_t>(c.rows));
    EXPECT_EQ(zByY.rbegin()->second, -1) << "the top row lies lowest";
    EXPECT_EQ(zByY.begin()->second, -c.rows);
    bool firstFound = false, lastFound = false;
    for (const auto& tile : tiles) {
      // The flags collect matches over all tiles, so the check does not depend on the order of the
      // children.
      firstFound |= tile->getPosition() == pf::Vec2(0, (c.rows - 1) * h);
      lastFound |= tile->getPosition() == pf::Vec2(lastColumn * w, 0);
    }
    EXPECT_TRUE(firstFound && lastFound);
  }
}

TEST_F(FengKuangXueZhanSettleTest, PaymentsListNewestFirstWithMultipleAmountAndCounterpart) {
  // Payments go in oldest first, so the refund given last has to appear in cell 1 and the kong
  // given first in cell 3.
  auto row = seatRow({payment(MjAction::kMingGang, kWinStatus, 200, 2), payment(MjAction::kAnGang, kLoseStatus, -400),
                      payment(MjAction::kTuiShui, kWinStatus, 0)},
                     0);
  auto node = detail(row);
  const auto& grid = node->getPointGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->getColumn(), 1);
  EXPECT_EQ(grid->getCellNumber(), 3) << "no empty cells";
  const float width = grid->getContentSize().width;
  EXPECT_EQ(node->getCellSize(), pf::Size(width, 34));
  struct Cell {
    std::string name, multiple, amount;
    pf::Color4B colour;
  };
  const pf::Color4B brown{64, 37, 19, 255}, grey{54, 68, 74, 255};
  // A multiple of 0 leaves out the "pointValue" label, while 2 gives "2倍". A gain carries a plus
  // sign, zero carries none, and the colour separates the paid entry in grey from the two with a
  // win status in brown.
  const Cell cells[] = {{"被退税", "<none>", "0", brown}, {"被下雨", "<none>", "-400", grey}, {"刮风", "2倍", "+200", brown}};
  // Grid cells are numbered from 1, the expected array from 0.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const auto cell = grid->getCell(i);
    ASSERT_NE(cell, nullptr);
    const Cell& want = cells[i - 1];
    EXPECT_EQ(labelText(cell, "pointName"), want.name);
    EXPECT_EQ(labelText(cell, "pointValue"), want.multiple);
    EXPECT_EQ(labelText(cell, "deltaGold"), want.amount);
    EXPECT_EQ(labelText(cell, "fromName"), "对家");
    auto amount = std::dynamic_pointer_cast<pf::Label>(findNamed(cell, "deltaGold"));
    EXPECT_EQ(amount->getTextColor(), want.colour);
    // Amount and counterpart are placed from the right edge, 30 apart, so they move with the grid
    // width; the entry's name keeps a fixed distance from the left.
    EXPECT_EQ(amount->getPosition(), pf::Vec2(width - 160, 15));
    EXPECT_EQ(findNamed(cell, "fromName")->getPosition(), pf::Vec2(width - 130, 15));
    EXPECT_EQ(findNamed(cell, "pointName")->getPosition(), pf::Vec2(70, 17));
  }
}

TEST_F(FengKuangXueZhanSettleTest, TotalsShowTheWinsAndTheirTilesOrTheNoWinImage) {
  // The won tiles decide which half is built: this seat has a payment but no tile and gets the
  // no-win node, while the last seat below has tiles without any payment and gets the win card.
  auto lost = detail(seatRow({payment(MjAction::kAnGang, kLoseStatus, -400)}, 0));
  EXPECT_NE(findNamed(lost->getTotalNode(), "noWinDataNode"), nullptr);
  EXPECT_EQ(findNamed(lost->getTotalNode(), "winCardNode"), nullptr);

  auto won = detail(seatRow({payment(MjAction::kDrawWin, kWinStatus, 1200, 4, true)}, 3));
  const auto card = findNamed(won->getTotalNode(), "winCardNode");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(findNamed(won->getTotalNode(), "noWinDataNode"), nullptr);
  auto count = std::dynamic_pointer_cast<RichLabel>(findNamed(card, "winCountNode"));
  ASSERT_TRUE(count && count->getString());
  // rfind with start 0 can match at the very beginning only, so this is a starts-with test.
  EXPECT_EQ(count->getString()->rfind("<img src='#table_settle_fonts_ghl.png' /> ", 0), 0u);
  EXPECT_NE(count->getString()->find("#table_settle_fonts_ci.png"), std::string::npos);
  const pf::Size size = card->getContentSize();
  // The card is split in halves: the count is centred in the left one at a quarter of the width,
  // the tiles in the right one at three quarters.
  EXPECT_EQ(count->getPosition(), pf::Vec2(size.width / 4, size.height / 2));
  const auto list = findNamed(card, "winCardListNode");
  EXPECT_EQ(list->getPosition(), pf::Vec2(3 * size.width / 4, size.height / 2));
  EXPECT_FLOAT_EQ(list->getScale(), 0.7f) << "three tiles fit";

  auto many = detail(seatRow({}, 15));
  const auto wide = findNamed(findNamed(many->getTotalNode(), "winCardNode"), "winCardListNode");
  const float half = many->getTotalNode()->getContentSize().width / 2;
  // The list shrinks to fit half the total's width but never exceeds 0.7: with a half of 400, a
  // list 800 wide would get 0.5, and one 500 wide would be held at 0.7 instead of 0.8.
  EXPECT_FLOAT_EQ(wide->getScale(), std::min(half / wide->getContentSize().width, 0.7f));
}

TEST_F(FengKuangXueZhanSettleTest, Screenshot) {
  namespace A = MjAction;
  // Mixes gains, losses, multiples and a zero refund with nine tiles, enough for a second row. The
  // picture is meant for the eye; the test itself checks only that it is not empty.
  auto node = detail(seatRow({payment(A::kMingGang, kWinStatus, 600), payment(A::kDrawWin, kWinStatus, 2400, 8, true),
                              payment(A::kAnGang, kLoseStatus, -400), payment(A::kChowWin, kLoseStatus, -800, 4, true),
                              payment(A::kTuiShui, kWinStatus, 0)},
                             9));
  node->setPosition(265, 115);
  step(0.1f);
  const pf::Image shot = testsupport::screenshot("crazy_blood_battle_settle_detail");
  EXPECT_GT(shot.width(), 0);
}

}  // namespace
}  // namespace mj
