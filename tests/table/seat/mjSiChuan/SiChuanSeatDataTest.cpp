/*
 * Takes Sichuan rounds through their turning points: the void suits, wins, a seat out of gold, the
 * flow checks, the end labels and a reload. Several tests build a round whose last action is a
 * discard, apply a win or a draw through ScriptedTable and then read status, next drawers, gold
 * and settle records. A seat's gold and the running sum of its records are separate figures, and
 * the tests check both. The shared hands all start with the runs 1w to 9w, so their last tiles
 * decide whether a seat is ready.
 */
#include "table/seat/mjSiChuan/SiChuanSeatData.h"

#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "table/seat/mjSiChuan/SiChuanRoundFixture.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettleData.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"

namespace mj::test {
namespace {

namespace A = MjAction;

// Ready on 14 (a pung of 11 and a lone 14), on nothing, and holding a dot.
const std::vector<int> kReady = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s");
// Three runs and a pair of 11, but 13 and 17 do not join, so no single tile completes it.
const std::vector<int> kUnready = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 4s 8s");
// The last tile is a dot, the suit the flow test gives as void; that makes the seat a flower pig
// although the shape alone would wait on 2t.
const std::vector<int> kPig = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 2t");
// 14 tiles, one more than the others: the banker opens with a discard, not a draw.
const std::vector<int> kBanker = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 3s 7s");

// Tests that apply an action on top give it the following number: 3 after the default 2, or 10
// after 9.
pf::Table discardBy(int uid, int tile, int number = 2) {
  return {{"action", A::kDiscard}, {"uid", uid}, {"cards", {tile}}, {"number", number}};
}

class SiChuanSeatDataTest : public SiChuanRoundTest {
 protected:
  void SetUp() override {
    SiChuanRoundTest::SetUp();
    // Stores one fixed name per message, so the size of events tells how many changes were
    // announced.
    regMsg(this, [this](const std::string&, const BusPayload&) { events.push_back(EVENT_CHANGE_CHARGE_STATUS); },
           EVENT_CHANGE_CHARGE_STATUS);
  }
  void TearDown() override {
    unregAllMsg(this);
    SiChuanRoundTest::TearDown();
  }
  static bool anyOptions(const SeatData& game) {
    for (const auto& seat : game.getPlayerCardsDataArr()) {
      if (!seat->getEnableActionArr().empty() || seat->getEnableDiscard() || seat->getEnableDraw()) return true;
    }
    return false;
  }
  std::vector<std::string> events;
};

TEST_F(SiChuanSeatDataTest, PlayOpensWhenTheLastSeatNamesItsVoidSuit) {
  std::vector<SiChuanSeat> seats = {{kSelf, 1000, kBanker}, {kRight, 1000, kReady}, {kTop, 1000, kReady},
                                    {kLeft, 1000, kReady}};
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, gameStart(), kSeatLack);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->getAllCardId().size(), 27u);
  // kLeft is left out on purpose: with three of four suits named, nobody may act yet.
  for (int uid : {kSelf, kRight, kTop}) {
    game->lack(uid, kTongType);
    EXPECT_EQ(game->getStatus(), kSeatLack);
    EXPECT_FALSE(anyOptions(*game)) << "after the void suit of " << uid;
  }
  game->lack(kSelf, kSuoType);  // named again: replaced
  EXPECT_EQ(game->getPlayerCardsDataWithUid(kSelf)->getLack(), kSuoType);
  // Four calls, but only three seats have named a suit, so the phase goes on.
  EXPECT_EQ(game->getStatus(), kSeatLack);
  game->lack(kLeft, kTongType);
  EXPECT_EQ(game->getStatus(), kSeatPlaying);
  auto banker = game->getPlayerCardsDataWithUid(kSelf);
  EXPECT_EQ(banker->getHandCardDataArr()->size(), 14u);
  EXPECT_TRUE(banker->getEnableDiscard());
  EXPECT_FALSE(game->getPlayerCardsDataWithUid(kRight)->getEnableDraw());
}

// One discard of 14 by the own seat, won by the given seats.
struct NextDrawerCase {
  const char* what;
  int gameType;
  std::vector<int> winners;
  std::vector<int> wonOut;  // seats already out of play
  std::vector<int> next;
  int status;
};

TEST_F(SiChuanSeatDataTest, AfterAWinTheNextPlayingSeatDraws) {
  // Turns run kSelf, kRight, kTop, kLeft and round again. After a win by kTop comes kLeft, after
  // one by kLeft comes kSelf. When kRight and kTop both win, the turn goes to kSelf, the
  // discarder, not to kLeft behind the last winner. In blood battle seats that have won are passed
  // over: kRight wins, kTop is already out, so kLeft draws.
  const std::vector<NextDrawerCase> cases = {
      {"blood-flowing, one winner", kSiChuanXueLiuGame, {kTop}, {}, {kLeft}, kSeatPlaying},
      {"blood-flowing, the winner's turn comes last", kSiChuanXueLiuGame, {kLeft}, {}, {kSelf}, kSeatPlaying},
      {"one discard won twice: the discarder draws", kSiChuanXueLiuGame, {kRight, kTop}, {}, {kSelf}, kSeatPlaying},
      {"blood battle: winners leave play", kSiChuanXueZhanGame, {kRight}, {kTop}, {kLeft}, kSeatPlaying},
      {"blood battle, the third winner ends the round", kSiChuanXueZhanGame, {kLeft}, {kRight, kTop}, {}, kSeatEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SiChuanSeat> seats = {{kSelf, 100000, kUnready, kTongType}, {kRight, 100000, kReady, kTongType},
                                      {kTop, 100000, kReady, kTongType}, {kLeft, 100000, kReady, kTongType}};
    auto game = round(c.gameType, seats, kSelf, discardBy(kSelf, 14));
    // Earlier winners are marked before the new win is applied, since the next drawer and the end
    // of the round depend on them.
    for (int uid : c.wonOut) game->getPlayerCardsDataWithUid(uid)->setChargeStatus(ChargeStatus::kWinEnd);
    std::vector<std::pair<int, int>> wins;
    for (int uid : c.winners) wins.emplace_back(uid, 1);
    ScriptedTable table(game);
    table.apply(winAction(A::kChowWin, kSelf, wins, 14, 3));
    EXPECT_EQ(game->getStatus(), c.status);
    // Stops here because next is empty and front() below needs an element. The single record is
    // that of the win itself.
    if (c.status == kSeatEnd) {
      EXPECT_EQ(game->getRealTimeSettleDataArr().size(), 1u) << "no flow checks";
      continue;
    }
    EXPECT_EQ(game->getLastActionData()->getNextUids(), c.next);
    EXPECT_TRUE(game->getPlayerCardsDataWithUid(c.next.front())->getEnableDraw());
    EXPECT_EQ(game->getRealTimeSettleDataArr().size(), c.winners.size());
    // Each win is worth 1 x 100, so a winner goes from 100000 to 100100; in blood battle it also
    // drops out of play.
    for (int uid : c.winners) {
      EXPECT_EQ(game->getIsPlayingWithUid(uid), c.gameType != kSiChuanXueZhanGame);
      EXPECT_EQ(game->getGoldWithUid(uid), 100100);
    }
  }
}

TEST_F(SiChuanSeatDataTest, ASeatLeftWithoutGoldHoldsPlayUntilItDecides) {
  std::vector<SiChuanSeat> seats = {{kSelf, 1000, kUnready, kTongType}, {kRight, 1000, kReady, kTongType},
                                    {kTop, 1000, kReady, kTongType}, {kLeft, 1000, kReady, kTongType}};
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, discardBy(kSelf, 14));
  ScriptedTable table(game);
  // 16 x 100 = 1600 is due, but kSelf has 1000: it pays all of that, is left at 0 and so puts play
  // on hold.
  table.apply(winAction(A::kChowWin, kSelf, {{kTop, 16}}, 14, 3));
  EXPECT_EQ(game->getGoldWithUid(kSelf), 0);
  EXPECT_EQ(game->getGoldWithUid(kTop), 2000) << "the winner gets what the payer had";
  EXPECT_EQ(game->getPlayerCardsDataWithUid(kSelf)->getChargeStatus(), ChargeStatus::kCharge);
  EXPECT_EQ(events, std::vector<std::string>{EVENT_CHANGE_CHARGE_STATUS});
  EXPECT_FALSE(game->getIsAllConfirmLose());
  EXPECT_TRUE(game->getLastActionData()->getNextUids().empty()) << "no drawer while held";
  EXPECT_FALSE(anyOptions(*game));

  // With false the seat stays in, and the held turn is released to kLeft, the seat after the
  // winner kTop.
  game->confirmLose(kSelf, false, 5000);
  EXPECT_EQ(game->getPlayerCardsDataWithUid(kSelf)->getChargeStatus(), ChargeStatus::kInit);
  EXPECT_EQ(game->getLastActionData()->getNextUids(), std::vector<int>{kLeft});
  EXPECT_TRUE(game->getPlayerCardsDataWithUid(kLeft)->getEnableDraw());
}

TEST_F(SiChuanSeatDataTest, InAPrivateRoomGoldGoesNegativeAndNobodyIsHeld) {
  std::vector<SiChuanSeat> seats = {{kSelf, 1000, kUnready, kTongType}, {kRight, 1000, kReady, kTongType},
                                    {kTop, 1000, kReady, kTongType}, {kLeft, 1000, kReady, kTongType}};
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, discardBy(kSelf, 14), kSeatPlaying, kPrivateHall);
  // A private room settles on the server: the pushed record moves no gold and holds nobody.
  pf::Table pushed = {{"uid", kTop},
                      {"action", A::kChowWin},
                      {"points", {1017}},
                      {"allPoint", 16},
                      {"isWinAction", true},
                      {"settles", {{{"uid", kTop}, {"status", kWinStatus}, {"deltaGold", 1600}},
                                   {{"uid", kSelf}, {"status", kLoseStatus}, {"deltaGold", -1600}}}}};
  ASSERT_TRUE(game->checkRealTimeSettle(pushed));
  game->addRealTimeSettle(pushed);
  // The sum may exceed the 1000 the seat holds: the pushed amount is taken as it is, without a
  // cap.
  EXPECT_EQ(game->getRealTimeSettleTotalWithUid(kSelf), -1600);
  EXPECT_EQ(game->getRealTimeSettleListWithUid(kSelf).front()->getPointName(), "点炮(平胡)");
  EXPECT_TRUE(game->getIsAllConfirmLose());
  EXPECT_TRUE(events.empty());
  // The uids here run from -1000 to -1003, so one foreign row is enough to reject the record, even
  // with an amount of 0.
  pushed["settles"].push_back({{"uid", 5}, {"status", kWinStatus}, {"deltaGold", 0}});
  EXPECT_FALSE(game->checkRealTimeSettle(pushed)) << "a uid of another table";
  EXPECT_FALSE(game->checkRealTimeSettle({{"action", A::kAnGang}})) << "no rows";
}

TEST_F(SiChuanSeatDataTest, AnExhaustedWallRunsTheFlowChecks) {
  // Two ready seats, one unready and one pig, so that each flow check finds a seat to charge;
  // 100000 keeps caps out of the sums.
  std::vector<SiChuanSeat> seats = {{kSelf, 100000, kReady, kTongType}, {kRight, 100000, kReady, kTongType},
                                    {kTop, 100000, kUnready, kTongType}, {kLeft, 100000, kPig, kTongType}};
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, discardBy(kRight, 15, 9));
  // Earlier kongs: a concealed one of the flower pig and a claimed one of the seat without a
  // ready hand (fed by the own seat).
  for (const auto& [kind, maker, from] : {std::tuple{A::kAnGang, kLeft, 0}, std::tuple{A::kChowGang, kTop, kSelf}}) {
    // The pig's kong takes 200 from each other seat, kTop's takes 200 from kSelf alone. Adding a
    // record both stores it and moves the gold.
    auto kong = SiChuanRealTimeSettleData::createGangWithSeatData(game.get(), kongAction(kind, maker, 5, from));
    game->addWeakGameRealTimeSettle(kong);
  }
  // Taken after the kongs, so the differences below hold just the flow checks.
  const long long before[] = {game->getGoldWithUid(kSelf), game->getGoldWithUid(kRight), game->getGoldWithUid(kTop),
                              game->getGoldWithUid(kLeft)};
  ScriptedTable table(game);
  // The draw carries no tile, which is how the wall's end shows here.
  table.apply(SeatActionData::create({{"action", A::kDraw}, {"uid", kTop}, {"number", 10}}));
  EXPECT_EQ(game->getStatus(), kSeatEnd);
  const auto& records = game->getRealTimeSettleDataArr();
  ASSERT_EQ(records.size(), 5u);
  const auto& pig = records[2];
  EXPECT_EQ(pig->getAction(), A::kChaHuaZhu);
  EXPECT_EQ(pig->getDeltaGoldWithUid(kLeft), -4800);
  // The unready kTop is paid too: 3 x 1600 = 4800.
  for (int uid : {kSelf, kRight, kTop}) EXPECT_EQ(pig->getDeltaGoldWithUid(uid), 1600);
  const auto& unready = records[3];
  EXPECT_EQ(unready->getAction(), A::kChaDaJiao);
  // 800 goes to each of the two ready seats, which uses up the 1600 and leaves the pig nothing.
  EXPECT_EQ(unready->getDeltaGoldWithUid(kTop), -1600);
  EXPECT_EQ(unready->getDeltaGoldWithUid(kSelf), 800);
  EXPECT_EQ(unready->getDeltaGoldWithUid(kRight), 800);
  // One record covers both kong makers. kLeft returns 200 each to kSelf and kRight but nothing to
  // the unready kTop; kTop returns 200 to kSelf. So kSelf gets 200 + 200 = 400 and kRight 200.
  const auto& refund = records[4];
  EXPECT_EQ(refund->getAction(), A::kTuiShui);
  EXPECT_EQ(refund->getDeltaGoldWithUid(kLeft), -400);
  EXPECT_EQ(refund->getDeltaGoldWithUid(kTop), -200);
  EXPECT_EQ(refund->getDeltaGoldWithUid(kSelf), 400);
  EXPECT_EQ(refund->getDeltaGoldWithUid(kRight), 200);
  EXPECT_EQ(game->getGoldWithUid(kSelf) - before[0], 1600 + 800 + 400);
  EXPECT_EQ(game->getGoldWithUid(kLeft) - before[3], -4800 - 400);

  auto result = SiChuanSeatLocalSettleData::createWithSeatData(game.get());
  ASSERT_NE(result, nullptr);
  const struct {
    int uid;
    const char* label;
  } labels[] = {{kSelf, "叫牌"}, {kRight, "叫牌"}, {kTop, "大叫"}, {kLeft, "花猪"}};
  // The totals include the kongs: kSelf -400 + 2800 = 2400, kRight -200 + 2600 = 2400, kTop -200
  // and kLeft 600 - 5200 = -4600, which add up to 0.
  long long sum = 0;
  for (const auto& l : labels) {
    auto row = std::dynamic_pointer_cast<SiChuanSeatLocalSettlePlayerData>(result->getSettlePlayerDataWithUid(l.uid));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSeatEndStatus(), l.label);
    EXPECT_EQ(row->getDeltaGold(), game->getRealTimeSettleTotalWithUid(l.uid));
    sum += row->getDeltaGold();
  }
  EXPECT_EQ(sum, 0);
}

TEST_F(SiChuanSeatDataTest, TheEndLabelOfAGiveUpAndOfARoundEndedEarly) {
  std::vector<SiChuanSeat> seats = {{kSelf, 1000, kReady, kTongType}, {kRight, 1000, kUnready, kTongType},
                                    {kTop, 1000, kReady, kTongType}, {kLeft, 1000, kReady, kTongType}};
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, discardBy(kRight, 15));
  game->getPlayerCardsDataWithUid(kTop)->setChargeStatus(ChargeStatus::kGiveUp);
  auto result = SiChuanSeatLocalSettleData::createWithSeatData(game.get());
  auto label = [&](int uid) {
    return std::dynamic_pointer_cast<SiChuanSeatLocalSettlePlayerData>(result->getSettlePlayerDataWithUid(uid))
        ->getSeatEndStatus();
  };
  // The hand of kTop is ready, yet giving up decides its label.
  EXPECT_EQ(label(kTop), "认输");
  EXPECT_EQ(label(kSelf), "叫牌");
  // Unready, but no flow check has run in this round, so the seat is not marked 大叫.
  EXPECT_EQ(label(kRight), "");
  EXPECT_EQ(result->getWinStatusWithUid(kSelf), kTieStatus);
}

TEST_F(SiChuanSeatDataTest, ARestoredRoundRebuildsTheRunningSumsFromItsStoredRecords) {
  std::vector<SiChuanSeat> seats = {{kSelf, 1000, kReady, kTongType}, {kRight, 1000, kReady, kTongType},
                                    {kTop, 1000, kReady, kTongType}, {kLeft, 1000, kReady, kTongType}};
  auto game = round(kSiChuanXueLiuGame, seats, kSelf, discardBy(kRight, 15));
  game->addWeakGameRealTimeSettle(
      SiChuanRealTimeSettleData::createGangWithSeatData(game.get(), kongAction(A::kAnGang, kRight, 5)));
  // 3 x 200 on top of the 1000 it started with.
  EXPECT_EQ(game->getGoldWithUid(kRight), 1600);
  EXPECT_EQ(game->getSettleGoldWithUid(kSelf), -200);

  const pf::Table stored = game->toTable();
  ASSERT_EQ(stored["realTimeSettles"].size(), 1u);
  EXPECT_FALSE(stored["room"].contains("gameType")) << "a stored round finds its variant by its room";
  auto restored = std::dynamic_pointer_cast<SiChuanSeatData>(SeatVariantRegistry::createSeatData(kSiChuanXueLiuGame, stored));
  ASSERT_NE(restored, nullptr);
  ASSERT_EQ(restored->getRealTimeSettleDataArr().size(), 1u);
  // Applying the record a second time would give 2200. Just the running sums are built anew, 600
  // and -200.
  EXPECT_EQ(restored->getGoldWithUid(kRight), 1600) << "the stored gold already holds the record";
  EXPECT_EQ(restored->getSettleGoldWithUid(kRight), 600);
  EXPECT_EQ(restored->getSettleGoldWithUid(kSelf), -200);
  EXPECT_EQ(restored->getRealTimeSettleListWithUid(kSelf).front()->getPointName(), "被下雨");
}

// A seat that has won before meets a discard it could pung and win on, or draws a tile.
TEST_F(SiChuanSeatDataTest, TheVariantsDifferInWhatAWinnerMayStillDo) {
  const struct {
    int gameType;
    bool peng, ting;
  } cases[] = {{kSiChuanXueLiuGame, false, false}, {kSiChuanFengKuangGame, true, true}, {kSiChuanXueZhanGame, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameType);
    // Pairs of 11 and 14: a discarded 11 can either be claimed for a pung or complete the hand.
    const std::vector<int> shanpon = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 5s 5s");
    std::vector<SiChuanSeat> seats = {{kSelf, 1000, kUnready, kTongType}, {kRight, 1000, shanpon, kTongType},
                                      {kTop, 1000, kReady, kTongType}, {kLeft, 1000, kReady, kTongType}};
    pf::Table last = discardBy(kSelf, 11);
    last["nextUids"] = {kRight, kTop, kLeft};
    auto game = round(c.gameType, seats, kSelf, last);
    auto winner = game->getSiChuanCardsWithUid(kRight);
    // Makes kRight a seat that has won; this has to come before didAction, which works out its
    // options.
    winner->addDidWinCardData(CardData::create(5));
    winner->didAction(game->getLastActionData().get(), false);
    // In blood battle a winner leaves play, so the peng value of that row is not read.
    if (c.gameType != kSiChuanXueZhanGame) {
      EXPECT_EQ(winner->getEnablePeng(), c.peng);
      EXPECT_TRUE(winner->getEnableWin()) << "may win again";
    }
    // Its own draw: a ready declaration only where the variant has one.
    auto drawn = round(c.gameType,
                       {{kSelf, 1000, kUnready, kTongType},
                        {kRight, 1000, ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 4s 8s 8s"), kTongType},
                        {kTop, 1000, kReady, kTongType},
                        {kLeft, 1000, kReady, kTongType}},
                       kSelf, {{"action", A::kDraw}, {"uid", kRight}, {"cards", {17}}, {"number", 4}, {"nextUids", {kRight}}});
    auto seat = drawn->getPlayerCardsDataWithUid(kRight);
    EXPECT_TRUE(seat->getEnableDiscard());
    EXPECT_EQ(seat->getEnableTing(), c.ting);
    // The robots hold back the own player's waits only where a seat may win again.
    auto ownReady = round(c.gameType, {{kSelf, 1000, kReady, kTongType}, {kRight, 1000, kReady, kTongType},
                                       {kTop, 1000, kReady, kTongType}, {kLeft, 1000, kReady, kTongType}},
                          kSelf, discardBy(kLeft, 15));
    EXPECT_EQ(ownReady->ai_beChowWinCardIdList(*ownReady->getPlayerCardsDataWithUid(kRight)),
              c.gameType == kSiChuanXueZhanGame ? std::vector<int>{} : std::vector<int>{14});
  }
}

}  // namespace
}  // namespace mj::test
