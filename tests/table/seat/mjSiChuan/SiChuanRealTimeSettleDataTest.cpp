/*
 * Pins down how one gold movement of a Sichuan round is worked out: who pays, how much, who is
 * flagged as cleared and what each side's row is called. Some tests hand a round and a kong, win
 * or flow result to a static creator and read the record back; others start from a plain table.
 * Amounts are the multiple times the fixture's base of 100. Creating a kong or refund record
 * leaves the seats' gold as it was, so several can be taken from one round.
 */
#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"

#include <gtest/gtest.h>

#include "table/seat/ChargeStatusConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "table/seat/mjSiChuan/SiChuanRoundFixture.h"

namespace mj::test {
namespace {

namespace A = MjAction;

// A missing row and a zero amount both read as 0 here, so checks on seats left out ask the record
// itself with has_value().
long long delta(const SiChuanRealTimeSettleDataPtr& record, int uid) { return record->getDeltaGoldWithUid(uid).value_or(0); }

// Gives a readable text instead of dereferencing null when the seat has no row.
std::string label(const SiChuanRealTimeSettleDataPtr& record, int uid) {
  auto view = record->getSettlePlayerDataWithUid(uid);
  return view ? view->getPointName() : "<no row>";
}

class SiChuanRealTimeSettleDataTest : public SiChuanRoundTest {
 protected:
  pf::Table start() const { return gameStart(); }
};

TEST_F(SiChuanRealTimeSettleDataTest, KongsArePaidAtOnce) {
  auto seats = fourSeats();
  seats[3].gold = 150;
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, start());
  ASSERT_NE(game, nullptr);

  auto claimed = SiChuanRealTimeSettleData::createGangWithSeatData(game.get(), kongAction(A::kChowGang, kSelf, 5, kTop));
  ASSERT_NE(claimed, nullptr);
  EXPECT_EQ(delta(claimed, kTop), -200);
  EXPECT_EQ(delta(claimed, kSelf), 200);
  EXPECT_EQ(claimed->getAllPoint(), 2);
  EXPECT_EQ(label(claimed, kSelf), "刮风");
  EXPECT_EQ(label(claimed, kTop), "被刮风");

  // 2 x 100 is due from each of three seats, but kLeft holds 150: 200 + 200 + 150 = 550.
  auto concealed = SiChuanRealTimeSettleData::createGangWithSeatData(game.get(), kongAction(A::kAnGang, kSelf, 5));
  ASSERT_NE(concealed, nullptr);
  EXPECT_EQ(delta(concealed, kRight), -200);
  EXPECT_EQ(delta(concealed, kLeft), -150);
  EXPECT_EQ(delta(concealed, kSelf), 550);
  EXPECT_TRUE(concealed->getBeClearMap().empty()) << "kongs flag nobody";
  EXPECT_EQ(label(concealed, kSelf), "下雨");
  EXPECT_EQ(label(concealed, kLeft), "被下雨");

  game->getPlayerCardsDataWithUid(kRight)->setChargeStatus(ChargeStatus::kGiveUp);
  // One times the base per payer: kTop and kLeft give 100 each, kRight none. kLeft can still pay
  // although the record above took its whole 150, because creating a record moves no gold.
  auto added = SiChuanRealTimeSettleData::createGangWithSeatData(game.get(), kongAction(A::kMingGang, kSelf, 5));
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added->getDeltaGoldWithUid(kRight).has_value()) << "a seat that gave up pays nothing";
  EXPECT_EQ(delta(added, kSelf), 200);
  EXPECT_EQ(added->getAllPoint(), 1);

  // An action that is no kong, or a missing round, gives null instead of an empty record.
  EXPECT_EQ(SiChuanRealTimeSettleData::createGangWithSeatData(game.get(), kongAction(A::kPeng, kSelf, 5)), nullptr);
  EXPECT_EQ(SiChuanRealTimeSettleData::createGangWithSeatData(nullptr, kongAction(A::kAnGang, kSelf, 5)), nullptr);
}

TEST_F(SiChuanRealTimeSettleDataTest, ASelfDrawIsCappedByEachPayersGold) {
  auto seats = fourSeats();
  seats[3].gold = 200;
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, start());
  // 4 x 100 = 400 is due from each payer; kLeft has 200, so the winner gets 400 + 400 + 200 = 1000
  // and kLeft alone is flagged.
  auto records = SiChuanRealTimeSettleData::createWinWithSeatData(game.get(), winAction(A::kDrawWin, kSelf, {{kSelf, 4}}, 5));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(delta(records[0], kRight), -400);
  EXPECT_EQ(delta(records[0], kTop), -400);
  EXPECT_EQ(delta(records[0], kLeft), -200);
  EXPECT_EQ(delta(records[0], kSelf), 1000);
  EXPECT_EQ(records[0]->getBeClearMap(), std::set<int>{kLeft});
  EXPECT_TRUE(records[0]->getIsWinAction());
}

TEST_F(SiChuanRealTimeSettleDataTest, OneDiscardWonTwiceSplitsWhatTheDiscarderHad) {
  struct Case {
    int hall;
    long long discarderPays;
    long long first, second;
  };
  // kTop owes 2 x 100 and 4 x 100, 600 in all. In the single hall its 300 is shared in that ratio,
  // 100 and 200; in the private hall the full 600 is taken although it holds 300.
  for (const Case& c : {Case{kSingleHall, 300, 100, 200}, Case{kPrivateHall, 600, 200, 400}}) {
    SCOPED_TRACE(c.hall);
    auto seats = fourSeats();
    seats[2].gold = 300;
    auto game = round(kSiChuanXueLiuGame, seats, kSelf, start(), kSeatPlaying, c.hall);
    auto records = SiChuanRealTimeSettleData::createWinWithSeatData(
        game.get(), winAction(A::kChowWin, kTop, {{kSelf, 2}, {kRight, 4}}, 5));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(delta(records[0], kSelf), c.first);
    EXPECT_EQ(delta(records[0], kTop), -c.first);
    EXPECT_EQ(delta(records[1], kRight), c.second);
    EXPECT_EQ(delta(records[1], kTop), -c.second);
    EXPECT_EQ(delta(records[0], kTop) + delta(records[1], kTop), -c.discarderPays);
    for (const auto& record : records) EXPECT_EQ(record->getBeClearMap(), std::set<int>{kTop}) << "flagged in both";
    EXPECT_EQ(label(records[0], kSelf), "胡(平胡)");
    EXPECT_EQ(label(records[0], kTop), "点炮(平胡)");
  }
}

TEST_F(SiChuanRealTimeSettleDataTest, LabelsNameTheMannerTheHandAndTheGens) {
  auto game = round(kSiChuanXueLiuGame, fourSeats(), kSelf, start());
  // The amounts fit the base: 32 x 100 = 3200 from each of three payers, 9600 to the winner.
  pf::Table table = {{"uid", kSelf},
                     {"action", A::kDrawWin},
                     {"points", {1012, 1101, 1105, 1105}},
                     {"allPoint", 32},
                     {"isWinAction", true},
                     {"settles",
                      {{{"uid", kSelf}, {"status", kWinStatus}, {"deltaGold", 9600}},
                       {{"uid", kRight}, {"status", kLoseStatus}, {"deltaGold", -3200}},
                       {{"uid", kTop}, {"status", kLoseStatus}, {"deltaGold", -3200}},
                       {{"uid", kLeft}, {"status", kLoseStatus}, {"deltaGold", -3200}}}}};
  auto record = SiChuanRealTimeSettleData::createWithTable(table);
  // Records created from a round answer with labels at once; one read from a table is given the
  // round first, before its rows are asked for names.
  record->initSettlePlayerData(*game);
  EXPECT_EQ(label(record, kSelf), "自摸(清一色 2根)");
  EXPECT_EQ(label(record, kRight), "被自摸(清一色 2根)");
  EXPECT_EQ(record->getSettlePlayerDataWithUid(kSelf)->getFromName(), "三家");
  EXPECT_EQ(record->getSettlePlayerDataWithUid(kRight)->tostring(), "被自摸(清一色 2根) 32倍  -3200金币 您");

  // For the refund and the transfer the payer has the plain label and the receiver the one with 被;
  // for the two flow checks it is the other way round.
  const struct {
    int action;
    const char* receiver;
    const char* payer;
  } kinds[] = {{A::kTuiShui, "被退税", "退税"},
               {A::kHuJiaoZhuanYi, "被呼叫转移", "呼叫转移"},
               {A::kChaHuaZhu, "查花猪", "被查花猪"},
               {A::kChaDaJiao, "查大叫", "被查大叫"}};
  for (const auto& kind : kinds) {
    auto plain = SiChuanRealTimeSettleData::createWithTable(
        {{"action", kind.action},
         {"settles", {{{"uid", kSelf}, {"status", kWinStatus}, {"deltaGold", 1}},
                      {{"uid", kTop}, {"status", kLoseStatus}, {"deltaGold", -1}}}}});
    plain->initSettlePlayerData(*game);
    EXPECT_EQ(label(plain, kSelf), kind.receiver);
    EXPECT_EQ(label(plain, kTop), kind.payer);
  }
}

TEST_F(SiChuanRealTimeSettleDataTest, APushedRecordKeepsItsClearedPlayers) {
  auto record = SiChuanRealTimeSettleData::createWithTable({{"action", A::kAnGang}, {"beClearUids", {5, 7}}});
  EXPECT_EQ(record->getBeClearMap(), (std::set<int>{5, 7}));
  auto back = record->toTable()["beClearUids"].get<std::vector<int>>();
  std::sort(back.begin(), back.end());
  EXPECT_EQ(back, (std::vector<int>{5, 7}));
  // Without a settles key the list is absent, which differs from the present but empty list of a
  // refund with nothing to give.
  EXPECT_FALSE(record->getSettles().has_value());
  EXPECT_EQ(record->getUid(), 0);
  EXPECT_EQ(SiChuanRealTimeSettleData::createWithTable(pf::Table()), nullptr);
}

TEST_F(SiChuanRealTimeSettleDataTest, RefundsGiveBackWhatWasPaidAndNoGoldIsMadeOrLost) {
  auto seats = fourSeats();
  seats[0].gold = 100;  // the maker has spent its kong income
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, start());
  // Charges 3 x 200 = 600, but only on paper: kSelf still holds 100 when the refund is worked out.
  auto gang = SiChuanRealTimeSettleData::createGangWithSeatData(game.get(), kongAction(A::kAnGang, kSelf, 5));
  // Set after the kong, so kLeft has been charged its 200 yet is left out of the refund. The other
  // two are due 200 each and halve the 100.
  game->getPlayerCardsDataWithUid(kLeft)->setChargeStatus(ChargeStatus::kGiveUp);
  auto refund = SiChuanRealTimeSettleData::createTuiShui(game.get(), gang);
  ASSERT_NE(refund, nullptr);
  EXPECT_EQ(refund->getAction(), A::kTuiShui);
  EXPECT_EQ(delta(refund, kSelf), -100) << "no more than the refunder holds";
  EXPECT_EQ(refund->getBeClearMap(), std::set<int>{kSelf});
  EXPECT_FALSE(refund->getDeltaGoldWithUid(kLeft).has_value()) << "a seat that gave up gets nothing back";
  EXPECT_EQ(delta(refund, kRight) + delta(refund, kTop), 100) << "shares add up to what was taken";
  EXPECT_EQ(delta(refund, kRight), 50);

  // Three equal shares of 100: the odd unit goes to the first receiver in seat order.
  game->getPlayerCardsDataWithUid(kLeft)->setChargeStatus(ChargeStatus::kInit);
  auto even = SiChuanRealTimeSettleData::createTuiShui(game.get(), gang);
  EXPECT_EQ(delta(even, kRight), 34);
  EXPECT_EQ(delta(even, kTop), 33);
  EXPECT_EQ(delta(even, kLeft), 33);

  // At the flow, a refunder owing nothing to the receivers gives a record without rows.
  auto none = SiChuanRealTimeSettleData::createTuiShuiWithSeatData(game.get(), {gang}, {kTop}, {kRight});
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->getSettles()->empty());
  auto back = SiChuanRealTimeSettleData::createTuiShuiWithSeatData(game.get(), {gang}, {kSelf}, {kRight, kTop});
  EXPECT_EQ(delta(back, kSelf), -100);
  EXPECT_EQ(delta(back, kRight) + delta(back, kTop), 100);
}

TEST_F(SiChuanRealTimeSettleDataTest, FlowChecksChargeEveryReceiver) {
  auto game = round(kSiChuanXueLiuGame, fourSeats(100000), kSelf, start());
  // 16 x 100 for each of three receivers makes 4800; the check below uses 8 x 100 for two. With
  // 100000 per seat no cap interferes.
  auto pig = SiChuanRealTimeSettleData::createHuaZhuWithSeatData(game.get(), {kLeft}, {kSelf, kRight, kTop});
  EXPECT_EQ(delta(pig, kLeft), -4800);
  EXPECT_EQ(delta(pig, kSelf), 1600);
  EXPECT_EQ(pig->getAllPoint(), 16);
  auto unready = SiChuanRealTimeSettleData::createDaJiaoWithSeatData(game.get(), {kTop}, {kSelf, kRight});
  EXPECT_EQ(delta(unready, kTop), -1600);
  EXPECT_EQ(delta(unready, kRight), 800);
  EXPECT_EQ(unready->getAllPoint(), 8);
  // Nobody to charge gives null, unlike a refund without rows.
  EXPECT_EQ(SiChuanRealTimeSettleData::createHuaZhuWithSeatData(game.get(), {}, {kSelf}), nullptr);
}

}  // namespace
}  // namespace mj::test
