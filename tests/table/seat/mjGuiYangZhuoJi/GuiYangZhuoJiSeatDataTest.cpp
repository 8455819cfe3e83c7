/*
 * Plays Guiyang rounds through single actions and checks who holds the charging chicken, which
 * kongs score, how a round is settled and which tile becomes the chicken. Each test builds a round
 * from seat tables, applies actions in playing order and then reads the seats, the round or the
 * chicken event. The last action in the starting table matters as much as the hands, since it
 * decides how the next discard or win is treated. Debug values and event handlers have to be in
 * place before the win is applied, because the chicken is turned up during that call.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"

#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/VKTime.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangRoundFixture.h"

namespace mj::test {
namespace {

namespace Act = MjAction;
namespace St = MjDiscardStatus;

class GuiYangZhuoJiSeatDataTest : public GuiYangRoundTest {
 protected:
  // A holds a bamboo-one to discard, B a pair of them and three 1s of characters, after `last`.
  std::shared_ptr<GuiYangZhuoJiSeatData> chickenRound(pf::Table last) {
    // A has 14 tiles and the others 13, so A is the seat to discard. B can claim both a 1s and a
    // 1w from A, which lets several tests share these hands with a different last action.
    return makeRound(seatTable(
        {hand(ids("1s 1w 2w 3w 4w 5w 6w 7w 8w 9w 1t 2t 3t 4t")),
         hand(ids("1s 1s 1w 1w 1w 5s 6s 7s 5t 6t 7t 8t 9t")),
         hand(ids("2s 2s 3s 3s 4s 4s 8s 8s 1t 1t 2t 2t 3t")),
         hand(ids("2w 2w 3w 3w 4w 4w 5w 5w 6w 6w 7w 7w 8w"))},
        A, std::move(last)));
  }
  static pf::Table discard(int uid, int tile) { return {{"uid", uid}, {"action", Act::kDiscard}, {"cards", {tile}}}; }
  static pf::Table meld(int uid, int kind, int tile, int count, int from) {
    // The round brackets matter: they give count copies of the tile, while braces would give a
    // list of the two numbers. Callers pass 0 as from for a kong made without another seat's
    // discard.
    return {{"uid", uid}, {"action", kind}, {"cards", std::vector<int>(count, tile)}, {"fromUid", from}};
  }
  // -1 stands for a seat without discards, so a missing discard can't be mistaken for one with an
  // expected status.
  static int lastStatus(GuiYangZhuoJiSeatPlayerCardsData& cards) {
    return cards.getLastOutCardData() ? cards.getLastOutCardData()->getStatus() : -1;
  }
};

TEST_F(GuiYangZhuoJiSeatDataTest, TheFirstBambooOneDiscardedIsTheChargingChickenAndAPungTakesItOver) {
  auto round = chickenRound({{"action", Act::kGameStart}, {"uid", A}});
  ASSERT_TRUE(apply(round, discard(A, tileId("1s"))));
  EXPECT_TRUE(round->getIsDiscardCFJ());
  EXPECT_TRUE(seat(round, A).getIsHasCFJ());
  EXPECT_EQ(lastStatus(seat(round, A)), St::kChongFengJi);

  // The pung moves the chicken instead of copying it: B holds it and remembers A as its source,
  // and A no longer has it.
  ASSERT_TRUE(apply(round, meld(B, Act::kPeng, tileId("1s"), 3, A)));
  EXPECT_TRUE(seat(round, B).getIsHasCFJ());
  EXPECT_EQ(seat(round, B).getCFJFromUid(), A);
  EXPECT_FALSE(seat(round, A).getIsHasCFJ());
}

TEST_F(GuiYangZhuoJiSeatDataTest, ABambooOneDiscardedAfterAKongDrawStaysWithTheDiscarder) {
  // The hands are those of the test before; the kong draw as last action is what makes the
  // difference. The same pung by B then leaves the chicken with A.
  auto round = chickenRound({{"action", Act::kGangDraw}, {"uid", A}, {"cards", ids("4t")}});
  ASSERT_TRUE(apply(round, discard(A, tileId("1s"))));
  EXPECT_TRUE(round->getIsDiscardCFJ());
  EXPECT_TRUE(seat(round, A).getIsHasCFJ());
  EXPECT_EQ(lastStatus(seat(round, A)), St::kGang + St::kChongFengJi);  // the record keeps its mark
  EXPECT_EQ(round->getLastActionData()->getFirstCard()->getDiscardStatus(), St::kGang);  // offered after a kong

  ASSERT_TRUE(apply(round, meld(B, Act::kPeng, tileId("1s"), 3, A)));
  EXPECT_FALSE(seat(round, B).getIsHasCFJ());
  EXPECT_TRUE(seat(round, A).getIsHasCFJ());
}

// Both cases discard the same 1s, once plainly and once while declaring ready. After the win one
// of the two seats holds the chicken, never both, and a source uid of 0 means it was not taken
// from anybody.
TEST_F(GuiYangZhuoJiSeatDataTest, AWinOnThePlainChargingChickenTakesItButNotOnTheTingDiscard) {
  struct Case {
    int kind;
    bool winnerTakesIt;
  };
  for (const Case c : {Case{Act::kDiscard, true}, Case{Act::kTing, false}}) {
    SCOPED_TRACE(c.kind);
    auto round = chickenRound({{"action", Act::kGameStart}, {"uid", A}});
    ASSERT_TRUE(apply(round, {{"uid", A}, {"action", c.kind}, {"cards", ids("1s")}}));
    ASSERT_TRUE(seat(round, A).getIsHasCFJ());
    // The winner and its points are taken from huList as given. C's tiles are pairs waiting for a
    // 3t, so this checks what a win does to the chicken, not whether the hand is complete.
    ASSERT_TRUE(apply(round, {{"action", Act::kChowWin},
                              {"cards", ids("1s")},
                              {"fromUid", A},
                              {"huList", pf::Table::array({{{"uid", C}, {"points", {2009}}, {"allPoint", 13}}})}}));
    EXPECT_EQ(seat(round, C).getIsHasCFJ(), c.winnerTakesIt);
    EXPECT_EQ(seat(round, C).getCFJFromUid(), c.winnerTakesIt ? A : 0);
    EXPECT_EQ(seat(round, A).getIsHasCFJ(), !c.winnerTakesIt);
    EXPECT_TRUE(seat(round, C).getIsWin());
    EXPECT_TRUE(seat(round, A).getIsBeWin());
  }
}

// B's kong is given both as a meld and as a scoring kong, so that its removal from the scoring
// list can be seen. A holds a single 5t and needs the tile B has just added.
TEST_F(GuiYangZhuoJiSeatDataTest, ARobbedKongNoLongerScoresAndItsChickensStopCounting) {
  pf::Table robbed = hand(ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1t"));
  const pf::Table kong = pf::Table::array({{{"action", Act::kMingGang}, {"cards", ids("5t 5t 5t 5t")}, {"uid", B}}});
  robbed["pairList"] = kong;
  robbed["gangPairArr"] = kong;
  robbed["outList"] = pf::Table::array({{{"card", tileId("9s")}, {"status", 0}}});
  auto round = makeRound(seatTable(
      {hand(ids("1w 2w 3w 4s 5s 6s 7t 8t 9t 4w 5w 6w 5t")), robbed, hand({}),
       hand({})},
      A, {{"action", Act::kMingGang}, {"uid", B}, {"cards", ids("5t 5t 5t 5t")}, {"nextUids", {A}}}));
  // The robbing win is built as the seat driver builds it; the robbed seat's chickens stop there.
  seat(round, A).didAction(round->getLastActionData().get(), false);
  ASSERT_TRUE(seat(round, A).getEnableWin());
  auto win = SeatWillAction::createWillAction(round.get(), A, Act::kWin, nullptr, nullptr);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->getAction(), Act::kQiangGangWin);
  // This already holds once the win is built, before it is applied to the round.
  EXPECT_FALSE(seat(round, B).getIsCalculateJi());
  // Turning up 4t makes 5t the chicken. A counts the one 5t from its hand, and B gets 0 although
  // its kong was made of that tile.
  VKData()["debugZhuoJiCard"] = tileId("4t");  // the chicken is the robbed tile
  pf::Table counts;
  regMsg(this, [&](const std::string&, const BusPayload& payload) { counts = payload.data["zhuoJiArr"]; },
         EVENT_ZHUO_JI);
  ASSERT_TRUE(apply(round, win->toTable()));
  EXPECT_TRUE(seat(round, B).getGangPairArr().empty());
  EXPECT_EQ(counts, pf::Table::array({1, 0, 0, 0}));  // the winner's own copy only
  unregAllMsg(this);
}

// With no discard before it, the kong itself settles the charging chicken for the whole round, and
// the source uid stays 0 as nobody gave the tile. This kong is in the scoring list as well as in
// the pass list.
TEST_F(GuiYangZhuoJiSeatDataTest, AConcealedKongOfBambooOnesBeforeAnyDiscardHoldsTheChargingChicken) {
  auto round = makeRound(seatTable(
      {hand(ids("1s 1s 1s 1s 5w 6w 7w 8w 9w 1t 2t 3t 4t 5t")),
       hand(ids("1w 1w 1w 1w 5s 6s 7s 5t 6t 7t 8t 9t 9t")), hand({}), hand({})},
      A, {{"action", Act::kGameStart}, {"uid", A}}));
  ASSERT_TRUE(apply(round, meld(A, Act::kAnGang, tileId("1s"), 4, 0)));
  EXPECT_TRUE(round->getIsDiscardCFJ());
  EXPECT_TRUE(seat(round, A).getIsHasCFJ());
  EXPECT_EQ(seat(round, A).getCFJFromUid(), 0);
  EXPECT_EQ(seat(round, A).getGangPairArr().size(), 1u);
  EXPECT_EQ(seat(round, A).getPassCardArr().size(), 1u);
}

// B holds three 1w, so its pung uses two and keeps the third, which together with the discard
// makes all four. Adding that tile later puts the kong in the pass list but not in the scoring
// list, unlike the concealed kong above.
TEST_F(GuiYangZhuoJiSeatDataTest, APungMadeWithTheFourthTileInHandUpgradesToAKongThatDoesNotScore) {
  auto round = chickenRound({{"action", Act::kGameStart}, {"uid", A}});
  ASSERT_TRUE(apply(round, discard(A, tileId("1w"))));
  ASSERT_TRUE(apply(round, meld(B, Act::kPeng, tileId("1w"), 3, A)));
  EXPECT_TRUE(seat(round, B).isExistInPassGangArr(tileId("1w")));
  ASSERT_TRUE(apply(round, meld(B, Act::kMingGang, tileId("1w"), 4, 0)));
  EXPECT_EQ(seat(round, B).getPassCardArr().size(), 1u);
  EXPECT_TRUE(seat(round, B).getGangPairArr().empty());
  EXPECT_EQ(seat(round, B).getMingGang(CardData::create(tileId("1w"))), nullptr);  // the pung is gone
}

TEST_F(GuiYangZhuoJiSeatDataTest, ADrawerIsKeptFromTheReservedTilesOfARobotDealAndFromItsOwnWaits) {
  pf::Table dealt = hand(ids("1w 3w 4w 5w 5s 6s 7s 5t 6t 7t 8t 9t 9t"));
  dealt["dealCards"] = ids("1w 1w 2w");
  const pf::Table waiting = hand(ids("1w 2w 3w 4s 5s 6s 7t 8t 9t 4w 5w 6w 5t"));
  auto round = makeRound(seatTable({hand({}), dealt, waiting, hand({})}, A, {{"action", Act::kGameStart}, {"uid", A}}));
  // Building the round chooses the reserved tiles among the model's waits; this short model has none.
  round->getPlayerCardsDataWithUid(B)->setDealWinCards(std::vector<int>{tileId("9t")});
  // B's reserved tiles are 1w, 1w and 2w, and it already holds one 1w, which leaves one of each.
  // The 9t is its chosen winning tile, and 5t is C's own single wait, barred in all four copies.
  const std::map<int, int> expected = {{tileId("1w"), 1}, {tileId("2w"), 1}, {tileId("9t"), 1}, {tileId("5t"), 4}};
  EXPECT_EQ(round->ai_disabelDrawCardCountMap(round->getPlayerCardsDataWithUid(C)), expected);
  // The limits bind the other drawers and not the robot the tiles are kept for. Without such a
  // deal at the table, as in the plain round below, even C's own wait is not barred.
  EXPECT_TRUE(round->ai_disabelDrawCardCountMap(round->getPlayerCardsDataWithUid(B)).empty());
  auto plain = makeRound(seatTable({hand({}), hand({}), waiting, hand({})}, A, {{"action", Act::kGameStart}}));
  EXPECT_TRUE(plain->ai_disabelDrawCardCountMap(plain->getPlayerCardsDataWithUid(C)).empty());
}

// A is ready with three triplets and two pairs, B is far from ready. Where the round is settled
// locally, the ready check gives A its best points and stops B's chickens from counting; at the
// server-run table both seats keep their starting values.
TEST_F(GuiYangZhuoJiSeatDataTest, ADrawnOutRoundIsSettledLikeAWinAfterTheReadyCheckOfALocalRound) {
  struct Case {
    const char* what;
    int hall;
    bool readyCheck;
  };
  for (const Case c : {Case{"single play", 105, true}, Case{"a server-run table", 205, false}}) {
    SCOPED_TRACE(c.what);
    pf::Table table = seatTable(
        {hand(ids("1w 1w 1w 4s 4s 4s 7t 7t 7t 5w 5w 5t 5t")),
         hand(ids("1w 3w 5w 4s 6s 8s 1t 3t 7t 7w 9w 5t 9t")), hand({}), hand({})},
        A, {{"action", Act::kDiscard}, {"uid", D}, {"cards", ids("9t")}});
    table["room"]["hall"] = c.hall;
    table["gameId"] = 0;  // no weak game: the server settles the online table
    auto round = makeRound(table);
    ASSERT_EQ(round->getIsLocalSettle(), c.readyCheck);
    // A draw without cards tells the round that no tile was left, and that ends it. No chicken is
    // turned up in this ending, so its id stays 0.
    ASSERT_TRUE(apply(round, {{"uid", A}, {"action", Act::kDraw}, {"nextUids", {A}}}));
    EXPECT_EQ(round->getStatus(), kSeatEnd);
    EXPECT_NE(round->getSettleActionData(), nullptr) << "settled like a win, not kept as a drawn table";
    EXPECT_EQ(seat(round, A).getCanTingMaxPoint(), c.readyCheck ? 8 : 0);
    EXPECT_EQ(seat(round, B).getIsCalculateJi(), !c.readyCheck);
    EXPECT_EQ(round->getZhuoJiCardId(), 0);
  }
}

// Each suit takes nine ids in a row: 1 to 9, 10 to 18 and 19 to 27. Adding one inside a suit gives
// 24 for 23, but 9 must go back to 1, as a plain step would land on 10 in the next suit.
TEST(GuiYangZhuoJiChicken, TheTurnedUpTilesNextOfItsSuitIsTheChicken) {
  const std::vector<std::pair<int, int>> cases = {{18, 10}, {9, 1}, {27, 19}, {23, 24}, {1, 2}, {10, 11}};
  for (auto [turned, chicken] : cases) EXPECT_EQ(GuiYangZhuoJiSeatData::getZhuoJiCardIdOf(turned), chicken) << turned;
}

class GuiYangZhuoJiCatchTest : public GuiYangZhuoJiSeatDataTest {
 protected:
  // A self-drawn plain win of A; B ready holding a 1 of characters, C holding one but not ready;
  // every other tile lies in D's discards except `unseen` of them.
  std::shared_ptr<GuiYangZhuoJiSeatData> winRound(std::size_t unseen) {
    const std::vector<int> a = ids("1w 2w 3w 4s 5s 6s 7t 8t 9t 4w 5w 6w 5t 5t");
    const std::vector<int> b = ids("1w 7w 7w 7w 8w 8w 8w 2s 2s 2s 3s 3s 3s");
    const std::vector<int> c = ids("1w 3w 5w 4s 6s 8s 1t 3t 7t 7s 9s 2t 9t");
    std::map<int, int> left;
    for (int id = 1; id <= 27; ++id) left[id] = 4;
    // Starts from four copies of each tile and takes off the 40 in the three hands, which leaves
    // 68. With 10 unseen, D's discards get 58 of them.
    for (const auto* list : {&a, &b, &c}) {
      for (int id : *list) --left[id];
    }
    pf::Table outs = pf::Table::array();
    std::size_t remaining = 0;
    for (auto& [id, count] : left) remaining += static_cast<std::size_t>(count);
    // Fills the discards from the lowest id upwards and stops when the wanted number remains, so
    // the unseen tiles are those with the highest ids. The fourth 1w therefore ends up in D's
    // discards.
    for (auto& [id, count] : left) {
      for (; count > 0 && remaining > unseen; --count, --remaining) outs.push_back({{"card", id}, {"status", 0}});
    }
    pf::Table d = {{"handList", pf::Table::array()}, {"outList", outs}};
    return makeRound(seatTable({hand(a), hand(b), hand(c), d}, A,
                               {{"action", Act::kDraw}, {"uid", A}, {"cards", ids("5t")}, {"nextUids", {A}}}));
  }
  static pf::Table selfDrawnWin() {
    return {{"uid", A}, {"action", Act::kDrawWin}, {"cards", ids("5t")},
            {"hu", {{"uid", A}, {"points", {2005, 2002}}, {"allPoint", 3}}}};
  }
  // Has to be called before the win is applied, or the event would pass unheard. Every event is
  // stored, so a test can also check that none came.
  void listen() {
    regMsg(this, [this](const std::string&, const BusPayload& payload) { events_.push_back(payload.data); },
           EVENT_ZHUO_JI);
  }
  std::vector<pf::Table> events_;
};

TEST_F(GuiYangZhuoJiCatchTest, AWinTurnsUpAChickenAndCountsItForTheReadySeatsOnly) {
  VKData()["debugZhuoJiCard"] = 9;  // the 9 of characters: the chicken is the 1
  auto round = winRound(10);
  ASSERT_EQ(round->getRemainCount(), 10u);
  listen();
  ASSERT_TRUE(apply(round, selfDrawnWin()));
  EXPECT_EQ(round->getZhuoJiCardId(), tileId("1w"));
  ASSERT_EQ(events_.size(), 1u);
  // The event carries the turned tile 9, while the round keeps the chicken made from it, 1. The
  // counts are in seat order: A and B have one 1w each, and the copies of C and D count 0.
  EXPECT_EQ(events_[0]["zhuoJiCard"], 9);
  EXPECT_EQ(events_[0]["zhuoJiArr"], pf::Table::array({1, 1, 0, 0}));
  EXPECT_FALSE(seat(round, C).getIsJiaoZui());
  EXPECT_EQ(round->getStatus(), kSeatEnd);

  // The table form keeps the chicken and the charging-chicken flag.
  round->setIsDiscardCFJ(true);
  // The flag is set by hand, since no applied action has discarded a 1s. Rebuilding from the table
  // form shows that both values survive saving and loading.
  auto rebuilt = makeRound(round->toTable());
  EXPECT_EQ(rebuilt->getZhuoJiCardId(), tileId("1w"));
  EXPECT_TRUE(rebuilt->getIsDiscardCFJ());
  EXPECT_EQ(rebuilt->toTable()["showLimitTipTimes"], 0);
}

// The stored turned tile names the chicken: the next tile of its suit, a 9 wrapping to the 1.
TEST_F(GuiYangZhuoJiCatchTest, TheStoredTurnedTileNamesTheNextOfItsSuit) {
  struct Case {
    int turned;
    const char* chicken;
  };
  // 18 and 27 are the last tiles of their suits and wrap to 10 and 19; 14 is in the middle and
  // simply moves on to 15, the 6s.
  for (const Case& c : {Case{18, "1s"}, Case{27, "1t"}, Case{14, "6s"}}) {
    SCOPED_TRACE(c.turned);
    VKData()["debugZhuoJiCard"] = c.turned;
    auto round = winRound(10);
    ASSERT_TRUE(apply(round, selfDrawnWin()));
    EXPECT_EQ(round->getZhuoJiCardId(), tileId(c.chicken));
  }
}

// The hands are the same as in the round that turns up a chicken with 10 tiles unseen, so the
// number of unseen tiles makes the difference. The win itself still goes through.
TEST_F(GuiYangZhuoJiCatchTest, AWinLeavingOneUnseenTileTurnsUpNothing) {
  auto round = winRound(1);
  ASSERT_EQ(round->getRemainCount(), 1u);
  listen();
  ASSERT_TRUE(apply(round, selfDrawnWin()));
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(round->getZhuoJiCardId(), 0);
  EXPECT_TRUE(seat(round, B).getIsJiaoZui());  // the ready check ran all the same
}

TEST_F(GuiYangZhuoJiCatchTest, TheLimitedTimeTipRestartsAfterAWeekAndCountsDaysInUtc) {
  // Whole days since the epoch; the division drops the time of day. The stored last day has to use
  // the same unit for the differences below to work.
  const long long today = VKTime::GetCurrentTime() / 86400;
  VKData()["playGYZJLastTime"] = today - 7;
  VKData()["showGYZJLimitTimeTipNum"] = 2;
  VKData()["showGYZJLimitTimeTipDay"] = 2;
  // Seven days since the last play clear both counters before the tip is decided, so it is shown
  // again. The call also stores today, which makes the next call one on the same day.
  GuiYangZhuoJiSeatData::updateLimitTimeTip();
  EXPECT_EQ(VKData()["needShowLimitTimeTip"], true);
  EXPECT_EQ(VKData()["showGYZJLimitTimeTipNum"], 0);
  EXPECT_EQ(VKData()["showGYZJLimitTimeTipDay"], 0);
  EXPECT_EQ(VKData()["playGYZJLastTime"], today);

  VKData()["showGYZJLimitTimeTipNum"] = 2;
  VKData()["showGYZJLimitTimeTipDay"] = 3;
  GuiYangZhuoJiSeatData::updateLimitTimeTip();  // the same day: the counters stay
  EXPECT_EQ(VKData()["showGYZJLimitTimeTipNum"], 2);
  EXPECT_EQ(VKData()["needShowLimitTimeTip"], false);  // shown on enough days

  // A gap of one day is enough to clear showGYZJLimitTimeTipNum.
  VKData()["playGYZJLastTime"] = today - 1;
  GuiYangZhuoJiSeatData::updateLimitTimeTip();
  EXPECT_EQ(VKData()["showGYZJLimitTimeTipNum"], 0);
}

}  // namespace
}  // namespace mj::test
