// The running-settlement list of the bottom seat: its rows from the round model, the total line,
// the empty tip, and the title naming a watched seat's player.
#include "ui/views/game/table/RealTimeSettleLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"
#include "ui/views/game/table/TableFixture.h"
#include "support/Screenshot.h"

namespace mj::tabletest {
namespace {

namespace A = MjAction;

// Every test starts from a dealt single-play hand. That round yields no settlement rows, so a test
// that needs rows first swaps in a blood-battle round with useSiChuanRound() and fills it with
// addPayment().
class RealTimeSettleLayerTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    dealHand();
  }
  // The table's round played as blood battle, in the seat manager.
  std::shared_ptr<SiChuanSeatData> useSiChuanRound() {
    // The new round is built from the table form of the current one, with only the room's game
    // type changed, so the swap needs a hand that is already dealt.
    pf::Table table = single().getSeatData()->toTable();
    table["room"]["gameType"] = kSiChuanXueZhanGame;
    auto round = std::dynamic_pointer_cast<SiChuanSeatData>(SeatVariantRegistry::createSeatData(kSiChuanXueZhanGame, table));
    // ASSERT_NE can only be used in a function returning void, so a failed cast is reported here
    // without ending the helper.
    EXPECT_NE(round, nullptr);
    gMgr().getSeatManager()->setSeatData(round);
    return round;
  }
  // Adds one record with two settles that cancel out: an amount of 100 gives the payer -100 and
  // the receiver +100. The statuses are fixed, so the amount has to be positive, and the record
  // itself carries the receiver's uid.
  static void addPayment(SiChuanSeatData& round, int action, int payer, int receiver, long long amount) {
    round.addRealTimeSettleRecord(SiChuanRealTimeSettleData::createWithTable(
        {{"action", action},
         {"uid", receiver},
         {"allPoint", 2},
         {"settles", {{{"uid", payer}, {"status", kLoseStatus}, {"deltaGold", -amount}},
                      {{"uid", receiver}, {"status", kWinStatus}, {"deltaGold", amount}}}}}));
  }
  // Shows the list above the table and runs 0.3 s before handing it back, so callers read it after
  // its opening frames. Records added to the round before this call are in the list from the
  // start.
  std::shared_ptr<RealTimeSettleLayer> open(int mode = kGameSingleMode) {
    auto layer = RealTimeSettleLayer::create({{"modeType", mode}});
    scene_->addChild(layer, 200);
    layer->show();
    frame(0.3f);
    return layer;
  }
  static int uidAt(int direction) { return single().getSeatData()->getUidWithDirection(direction).value(); }
};

// The empty tip and the total line exclude each other: without rows the tip shows and both parts
// of the total are hidden.
TEST_F(RealTimeSettleLayerTest, WithoutRowsOnlyTheEmptyTipShows) {
  auto layer = open();  // the table's own round keeps no running settlement
  EXPECT_TRUE(layer->getDataSource().empty());
  EXPECT_TRUE(layer->getNilTip()->isVisible());
  EXPECT_EQ(layer->getNilTip()->getString(), "当前没有任何结算信息哦~");
  EXPECT_FALSE(layer->getTotalBg()->isVisible());
  EXPECT_FALSE(layer->getTotalCount()->isVisible());
}

TEST_F(RealTimeSettleLayerTest, RowsListTheBottomSeatsPaymentsScrolledToTheNewestAndReloadOnEachRecord) {
  auto round = useSiChuanRound();
  const int self = uidAt(kBottomIndex), left = uidAt(kLeftIndex), right = uidAt(kRightIndex);
  // Six rows of 60 points need 360, while the checks below take the window as 300 high, so the
  // list has to scroll by one row to show the newest.
  for (int i = 0; i < 6; ++i) addPayment(*round, A::kMingGang, left, self, 100);
  auto layer = open();
  ASSERT_EQ(layer->getDataSource().size(), 6u);
  EXPECT_EQ(layer->getGridViewLayer()->getCellNumber(), 6);
  // The newest row is in view: its middle lies within the grid's window.
  const auto& grid = layer->getGridViewLayer();
  // Cells count from 1, so cell 6 is the newest record and cell 1 the oldest. The assertion guards
  // the dereference that follows.
  ASSERT_NE(grid->getCell(6), nullptr);
  // (360, 30) lies at half the height of a 60-point row. Going through world space brings the
  // scroll offset into the result, and since y grows upwards, a value above 300 is past the
  // window's top.
  const pf::Vec2 newest = grid->convertToNodeSpace(grid->getCell(6)->convertToWorldSpace(pf::Vec2(360, 30)));
  EXPECT_GT(newest.y, 0);
  EXPECT_LT(newest.y, 300);
  const pf::Vec2 oldest = grid->convertToNodeSpace(grid->getCell(1)->convertToWorldSpace(pf::Vec2(360, 30)));
  EXPECT_GT(oldest.y, 300) << "six rows of 60 do not fit: the oldest is scrolled out";
  EXPECT_FALSE(layer->getNilTip()->isVisible());
  EXPECT_EQ(layer->getFrameNode()->getTitleLabel()->getString(), "我的结算信息");

  // This time the bottom seat pays, and the payment must be listed just like the ones it received.
  // The record goes in before the message, whose data is empty, so the seventh row can only come
  // from the round model.
  addPayment(*round, A::kAnGang, self, right, 250);
  sendMsg(EVENT_ON_REAL_TIME_SETTLE, pf::Table{{"data", pf::Table::object()}});
  EXPECT_EQ(layer->getDataSource().size(), 7u) << "an open list reloads on every record";
  frame(0.1f);
  testsupport::screenshot("running_settlement_list");
}

TEST_F(RealTimeSettleLayerTest, TheTotalIsSignedAndColouredByItsSign) {
  const int self = uidAt(kBottomIndex), left = uidAt(kLeftIndex);
  // The bottom seat's row of a payment of `amount` (negative: it paid).
  auto row = [&](long long amount) {
    // The sign picks the roles: for -300 the bottom seat pays and the left seat receives. The
    // absolute value then keeps the loser's delta negative and the winner's positive in both
    // directions.
    const int payer = amount >= 0 ? left : self, receiver = amount >= 0 ? self : left;
    const auto record = SiChuanRealTimeSettleData::createWithTable(
        {{"action", A::kMingGang},
         {"settles", {{{"uid", payer}, {"status", kLoseStatus}, {"deltaGold", -std::llabs(amount)}},
                      {{"uid", receiver}, {"status", kWinStatus}, {"deltaGold", std::llabs(amount)}}}}});
    const std::map<int, std::string> names;
    return SiChuanRealTimeSettlePlayerData::createWithTable(record.get(), self, &names);
  };
  struct Case {
    std::vector<long long> amounts;
    std::string shown;
  };
  // A total of zero counts as a gain: 300 - 300 shows a green +0. 500 - 200 gives a green +300,
  // and 100 - 400 gives a red -300 whose minus is the number's own.
  const Case cases[] = {{{300, -300}, "<div fontcolor='#1f6627'>+0</div>"},
                        {{500, -200}, "<div fontcolor='#1f6627'>+300</div>"},
                        {{100, -400}, "<div fontcolor='#ff0000'>-300</div>"}};
  auto layer = open();
  for (const auto& c : cases) {
    RealTimeSettleLayer::Rows rows;
    for (long long amount : c.amounts) rows.push_back(row(amount));
    // The rows are passed in directly, so no blood-battle round is needed. One layer serves all
    // cases, so each total must also replace the one before it.
    layer->resetTotalLabel(rows.size(), rows);
    const std::string markup = layer->getTotalCount()->getString().value_or("");
    EXPECT_NE(markup.find(c.shown), std::string::npos) << markup;
    EXPECT_NE(markup.find("image/icon/icon_middle_jindou.png"), std::string::npos) << "beans at single play";
    EXPECT_TRUE(layer->getTotalCount()->isVisible());
    EXPECT_FALSE(layer->getNilTip()->isVisible());
  }
}

TEST_F(RealTimeSettleLayerTest, OnlineTablesCountInGold) {
  // The layer is neither added to the scene nor shown, since create() already settles the currency
  // picture from the mode. Adding 1 merely gives a mode other than single play.
  auto layer = RealTimeSettleLayer::create({{"modeType", kGameSingleMode + 1}});
  EXPECT_EQ(layer->getSourceType(), "image/icon/icon_middle_gold.png");
}

}  // namespace
}  // namespace mj::tabletest
