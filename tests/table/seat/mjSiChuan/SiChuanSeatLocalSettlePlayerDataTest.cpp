/*
 * Feeds one hand-written seat table through createWithTable and checks what the resulting
 * settlement row shows. Seat 5 is the row's owner, so the two running payments are read from its
 * side: it receives the first and pays the second. Its settleInfo supplies the hand, the void suit
 * and the totals.
 */
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::ids;

TEST(SiChuanSeatLocalSettlePlayerData, AWatchedTablesRowShowsTheVoidSuitLastAndItsWinningRows) {
  const pf::Table table = {
      {"uid", 5},
      {"player", {{"nickname", "五"}, {"fromName", "对家"}}},
      {"settleInfo",
       {{"deltaGold", -300}, {"gold", 0}, {"vipAddGold", 7}, {"handList", ids("3s 3w 2s 5w")}, {"lack", 1},
        {"didWinCards", {14}}, {"seatEndStatus", "叫牌"}}},
      {"fromNameArr", {{"7", "上家"}}},
      {"playerRealTimeSettle",
       {{{"action", MjAction::kChowWin},
         {"points", {1012, 1105}},
         {"allPoint", 8},
         {"settles", {{{"uid", 5}, {"status", kWinStatus}, {"deltaGold", 800}},
                      {{"uid", 7}, {"status", kLoseStatus}, {"deltaGold", -800}}}}},
        {{"action", MjAction::kAnGang},
         {"settles", {{{"uid", 7}, {"status", kWinStatus}, {"deltaGold", 1100}},
                      {{"uid", 5}, {"status", kLoseStatus}, {"deltaGold", -1100}}}}}}}};
  auto row = SiChuanSeatLocalSettlePlayerData::createWithTable(table);
  ASSERT_NE(row, nullptr);
  // Ids start at 1 for 1w, and 2s is 11. With lack 1, characters are void, so 3 and 5 follow the
  // bamboo tiles despite their lower ids.
  EXPECT_EQ(CardData::toIdList(*row->getHandCardDataArr()), (std::vector<int>{11, 12, 3, 5}));
  // The round's -300 is the two payments together: 800 - 1100.
  EXPECT_EQ(row->getWinStatus(), kLoseStatus);
  EXPECT_TRUE(row->getBeClear());
  EXPECT_EQ(row->getAddGold(), 7);
  EXPECT_EQ(row->getSeatEndStatus(), "叫牌");
  EXPECT_EQ(CardData::toIdList(*row->getWinCardDataArr()), std::vector<int>{14});
  ASSERT_EQ(row->getRealTimeSettleArr().size(), 2u);
  EXPECT_EQ(row->getRealTimeSettleArr()[0]->getPointName(), "胡(清一色 1根)");
  // The payer, uid 7, is looked up in fromNameArr under its string key.
  EXPECT_EQ(row->getRealTimeSettleArr()[0]->getFromName(), "上家");
  EXPECT_EQ(row->getRealTimeSettleArr()[1]->getPointName(), "被下雨");
  EXPECT_EQ(row->getPoints(), (std::vector<int>{1012, 1105})) << "only the receiving rows' patterns";
  // Without settleInfo there is no row, so callers must expect null.
  EXPECT_EQ(SiChuanSeatLocalSettlePlayerData::createWithTable({{"uid", 5}, {"player", pf::Table::object()}}), nullptr);
}

}  // namespace
}  // namespace mj
