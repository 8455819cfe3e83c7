/*
 * Settles finished Guiyang rounds locally and checks who pays whom, in points and in gold. A test
 * builds four seat tables with seatWith and names the last action; settle turns them into a round
 * and then into a settlement record. rows flattens one seat's merged rows into short strings, so
 * an expectation shows sign, row id, other party, count and amount at once. Party names are seen
 * from seat A whoever owns the row: A is 您, B 下家, C 对家 and D 上家.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangRoundFixture.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettlePlayerData.h"

namespace mj::test {
namespace {

namespace Act = MjAction;
namespace St = MjDiscardStatus;

const std::vector<int> kWinner = ids("1w 2w 3w 4s 5s 6s 7t 8t 9t 4w 5w 6w 5t 5t");
const std::vector<int> kOther = ids("7w 7w 8w 8w 9w 1t 2t 3t 7s 8s 6t 6t 9s");

class GuiYangZhuoJiSettleTest : public GuiYangRoundTest {
 protected:
  // A seat table: the hand, ready or not, and extra keys.
  static pf::Table seatWith(const std::vector<int>& tiles, bool ready, pf::Table extra = pf::Table::object()) {
    pf::Table table = hand(tiles);
    table["isJiaoZui"] = ready;
    // Merged last, so a key in extra replaces one set above, isJiaoZui included.
    table.update(extra);
    return table;
  }
  // Two point ids but one allPoint of 3, which is what each payer owes, not the sum collected.
  static pf::Table selfDrawnWin() {
    return {{"uid", A}, {"action", Act::kDrawWin}, {"cards", ids("5t")},
            {"hu", {{"uid", A}, {"points", {2005, 2002}}, {"allPoint", 3}}}};
  }
  // Swaps the last count tiles for chickens instead of adding them, so the hand keeps its 13
  // tiles: a count of 2 drops 6t and 9s.
  static std::vector<int> withChickens(int count) {
    std::vector<int> tiles(kOther.begin(), kOther.end() - count);
    tiles.insert(tiles.end(), static_cast<std::size_t>(count), kChicken);
    return tiles;
  }
  static pf::Table outs(std::initializer_list<std::pair<int, int>> records) {
    pf::Table list = pf::Table::array();
    for (auto [card, status] : records) list.push_back({{"card", card}, {"status", status}});
    return list;
  }

  std::shared_ptr<GuiYangZhuoJiSeatLocalSettleData> settle(std::vector<pf::Table> seats, pf::Table last,
                                                          pf::Table extra = pf::Table::object(),
                                                          const std::vector<long long>& gold = {}) {
    pf::Table table = seatTable(std::move(seats), A, std::move(last), gold);
    table.update(extra);
    // The record is built from a raw pointer, so the fixture owns the round; a second call in the
    // same test replaces the round of the first.
    round_ = makeRound(table);
    return GuiYangZhuoJiSeatLocalSettleData::createWithSeatData(round_.get());
  }
  static GuiYangZhuoJiSeatLocalSettlePlayerData& recordOf(const SeatLocalSettleData& settle, int uid) {
    return static_cast<GuiYangZhuoJiSeatLocalSettlePlayerData&>(*settle.getSettlePlayerDataWithUid(uid));
  }
  // Each merged row as "+id from xnum allPoint" (a paying row with "-").
  static std::vector<std::string> rows(const SeatLocalSettleData& settle, int uid) {
    std::vector<std::string> out;
    for (const auto& row : recordOf(settle, uid).getSettleRowArr()) {
      out.push_back((row->getStatus() ? "+" : "-") + std::to_string(row->getPointData()->getId()) + " " +
                    row->getFromName() + " x" + std::to_string(row->getNum()) + " " +
                    std::to_string(row->getAllPoint()));
    }
    return out;
  }
  using Rows = std::vector<std::string>;

  std::shared_ptr<GuiYangZhuoJiSeatData> round_;
};

// Three payers at 3 points make the 9 of A's row, and gold matches points one to one here. The two
// ids of the win, 2005 and 2002, come out as the single row 2200.
TEST_F(GuiYangZhuoJiSettleTest, ASelfDrawnPlainWinIsPaidByTheCombinedRowFromEachOtherSeat) {
  auto record = settle({seatWith(kWinner, true), seatWith(kOther, false), seatWith(kOther, false),
                        seatWith(kOther, false)},
                       selfDrawnWin());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(rows(*record, A), Rows{"+2200 三家 x1 9"});
  EXPECT_EQ(rows(*record, B), Rows{"-2200 您 x1 3"});
  EXPECT_EQ(recordOf(*record, A).getAllPoint(), 9);
  EXPECT_EQ(recordOf(*record, C).getAllPoint(), -3);
  EXPECT_EQ(record->getDeltaGoldWithUid(A), 9);
  EXPECT_EQ(record->getDeltaGoldWithUid(D), -3);
  EXPECT_EQ(record->getWinStatusWithUid(A), kWinStatus);
  ASSERT_TRUE(recordOf(*record, A).getPointDataArr() && !recordOf(*record, A).getPointDataArr()->empty());
  EXPECT_EQ(recordOf(*record, A).getPointDataArr()->front()->getName(), "自摸平胡");
}

TEST_F(GuiYangZhuoJiSettleTest, AWinOnADiscardIsPaidByTheDiscarderAlone) {
  // Only 13 tiles go in, since the won tile comes with the action; the count of 14 below shows it
  // was added once.
  std::vector<int> winner(kWinner.begin(), kWinner.end() - 1);
  auto record = settle({seatWith(winner, true), seatWith(kOther, false), seatWith(kOther, false),
                        seatWith(kOther, false)},
                       {{"action", Act::kChowWin}, {"cards", ids("5t")}, {"fromUid", B},
                        {"huList", pf::Table::array({{{"uid", A}, {"points", {2009}}, {"allPoint", 13}}})}});
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(rows(*record, A), Rows{"+2009 下家 x1 13"});
  EXPECT_EQ(rows(*record, B), Rows{"-2009 您 x1 13"});
  EXPECT_TRUE(rows(*record, C).empty());
  // The winner's hand shows the tile won with.
  EXPECT_EQ(recordOf(*record, A).getHandCardDataArr()->size(), 14u);
}

TEST_F(GuiYangZhuoJiSettleTest, EqualChickenRowsMergeWithTheirCountAndAmount) {
  auto record = settle({seatWith(kWinner, true), seatWith(kOther, false), seatWith(kOther, false),
                        seatWith(withChickens(2), true)},
                       selfDrawnWin());
  ASSERT_NE(record, nullptr);
  // D holds two chickens worth 1 point each from each of three seats: x2 counts the chickens, not
  // the payers, and 2 x 1 x 3 gives 6. A pays 2 of it.
  EXPECT_EQ(rows(*record, D), (Rows{"-2200 您 x1 3", "+2014 三家 x2 6"}));
  EXPECT_EQ(rows(*record, A), (Rows{"+2200 三家 x1 9", "-2014 上家 x2 2"}));
  // The point list stays unmerged and signed, so 2014 stands in it twice where rows shows one x2
  // row.
  EXPECT_EQ(recordOf(*record, D).getPoints(), (std::vector<int>{-2200, 2014, 2014}));
  EXPECT_EQ(recordOf(*record, B).getPoints(), (std::vector<int>{-2200, -2014, -2014}));
  EXPECT_EQ(recordOf(*record, D).getAllPoint(), 6 - 3);
}

TEST_F(GuiYangZhuoJiSettleTest, TheGoldChickenReplacesTheBambooOneRows) {
  auto record = settle(
      {seatWith(kWinner, true), seatWith(withChickens(1), true),
       seatWith(kOther, true, {{"outList", outs({{kChicken, St::kChongFengJi}})}, {"isHasCFJ", true}}),
       seatWith(kOther, false, {{"outList", outs({{kChicken, St::kNormal}})}})},
      selfDrawnWin(), {{"zhuoJiCardId", kChicken}});
  ASSERT_NE(record, nullptr);
  // With the chicken itself as zhuoJiCardId, B's held tile earns 2 from each other seat and C's
  // charging one earns 6 from each. D is not ready, so it owes 2 for its thrown chicken to each of
  // the three ready seats.
  EXPECT_EQ(rows(*record, B), (Rows{"-2200 您 x1 3", "+2016 三家 x1 6", "-2017 对家 x1 6", "+2020 上家 x1 2"}));
  EXPECT_EQ(rows(*record, C)[2], "+2017 三家 x1 18");
  EXPECT_EQ(rows(*record, D), (Rows{"-2200 您 x1 3", "-2016 下家 x1 2", "-2017 对家 x1 6", "-2020 三家 x1 6"}));
  EXPECT_EQ(recordOf(*record, D).getZhuoJiCardId(), kChicken);

  // A seat that is not ready holding the charging chicken owes the charging gold chicken.
  record = settle({seatWith(kWinner, true), seatWith(kOther, true), seatWith(kOther, false),
                   seatWith(kOther, false, {{"outList", outs({{kChicken, St::kChongFengJi}})}, {"isHasCFJ", true}})},
                  selfDrawnWin(), {{"zhuoJiCardId", kChicken}});
  // Only A and B are ready, so D owes 6 to each, 12 in one row, and C gets nothing.
  EXPECT_EQ(rows(*record, D).back(), "-2021 您、下家 x1 12");
}

TEST_F(GuiYangZhuoJiSettleTest, ASeatNotReadyPaysForItsConcealedKongOfBambooOnes) {
  const pf::Table kong = pf::Table::array({{{"action", Act::kAnGang}, {"cards", {10, 10, 10, 10}}, {"uid", D}}});
  auto record = settle({seatWith(kWinner, true), seatWith(kOther, true), seatWith(kOther, false),
                        seatWith(ids("7w 8w 9w 1t 2t 3t 7s 8s 6t 6t"), false,
                                 {{"pairList", kong}, {"gangPairArr", kong}, {"isHasCFJ", true}})},
                       selfDrawnWin());
  ASSERT_NE(record, nullptr);
  // Each ready seat collects 3 + 3 + 3 from D. D's own amounts double because it pays both A and
  // B, while the x3 stays as it is, since the count does not grow with the payees.
  EXPECT_EQ(rows(*record, B), (Rows{"-2200 您 x1 3", "+2018 上家 x1 3", "+2019 上家 x3 3", "+2025 上家 x1 3"}));
  EXPECT_EQ(rows(*record, D), (Rows{"-2200 您 x1 3", "-2018 您、下家 x1 6", "-2019 您、下家 x3 6",
                                    "-2025 您、下家 x1 6"}));
  EXPECT_EQ(rows(*record, C), Rows{"-2200 您 x1 3"});
}

TEST_F(GuiYangZhuoJiSettleTest, ADrawnOutRoundPaysEachReadySeatItsBestWinFromTheSeatsNotReady) {
  auto ready = [](int best) { return seatWith(kOther, true, {{"canTingMaxPoint", best}}); };
  const pf::Table flow = {{"action", Act::kDraw}, {"uid", A}, {"nextUids", {A}}};
  auto record = settle({ready(13), ready(3), seatWith(kOther, false), seatWith(kOther, false)}, flow);
  ASSERT_NE(record, nullptr);
  // A takes 13 from each of C and D, and B takes 3 from each, so C and D lose 16 apiece. C's two
  // rows stay apart because payee and amount differ.
  EXPECT_EQ(rows(*record, A), Rows{"+2028 对家、上家 x1 26"});
  EXPECT_EQ(rows(*record, B), Rows{"+2028 对家、上家 x1 6"});
  EXPECT_EQ(rows(*record, C), (Rows{"-2028 您 x1 13", "-2028 下家 x1 3"}));
  for (const auto& row : recordOf(*record, D).getSettleRowArr()) EXPECT_EQ(row->getDeltaGold(), 0);
  EXPECT_EQ(record->getDeltaGoldWithUid(A), 26);
  EXPECT_EQ(record->getDeltaGoldWithUid(D), -16);

  // Log capture has to start before settle, which writes the line looked for below. With four
  // ready seats no 2028 row appears, whatever their best wins, and only D's chicken is paid.
  captureLog();
  record = settle({ready(13), ready(3), ready(8), seatWith(withChickens(1), true)}, flow);
  ASSERT_NE(record, nullptr);
  for (int uid : {A, B, C}) EXPECT_EQ(rows(*record, uid), Rows{"-2014 上家 x1 1"}) << uid;
  EXPECT_NE(logText().find("所有玩家都叫嘴"), std::string::npos);
}

TEST_F(GuiYangZhuoJiSettleTest, ALoserShortOfWhatItOwesPaysItsGoldAndIsCleared) {
  auto record = settle({seatWith(kWinner, true), seatWith(kOther, false), seatWith(kOther, false),
                        seatWith(kOther, false)},
                       selfDrawnWin(), pf::Table::object(), {1000, 1000, 2, 1000});
  ASSERT_NE(record, nullptr);
  // C owes 3 but holds 2, so it pays 2; the winner then gets 3 + 2 + 3 = 8, not 9.
  EXPECT_EQ(record->getDeltaGoldWithUid(C), -2);
  EXPECT_TRUE(recordOf(*record, C).getBeClear());
  EXPECT_FALSE(recordOf(*record, B).getBeClear());
  EXPECT_EQ(record->getDeltaGoldWithUid(A), 8);  // 9 points of a pot of 8 owed on 9
}

}  // namespace
}  // namespace mj::test
