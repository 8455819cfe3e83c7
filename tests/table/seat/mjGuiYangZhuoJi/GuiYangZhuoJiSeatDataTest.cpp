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
    return makeRound(seatTable(
        {hand({S(1), W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), W(9), T(1), T(2), T(3), T(4)}),
         hand({S(1), S(1), W(1), W(1), W(1), S(5), S(6), S(7), T(5), T(6), T(7), T(8), T(9)}),
         hand({S(2), S(2), S(3), S(3), S(4), S(4), S(8), S(8), T(1), T(1), T(2), T(2), T(3)}),
         hand({W(2), W(2), W(3), W(3), W(4), W(4), W(5), W(5), W(6), W(6), W(7), W(7), W(8)})},
        A, std::move(last)));
  }
  static pf::Table discard(int uid, int tile) { return {{"uid", uid}, {"action", Act::kDiscard}, {"cards", {tile}}}; }
  static pf::Table meld(int uid, int kind, int tile, int count, int from) {
    return {{"uid", uid}, {"action", kind}, {"cards", std::vector<int>(count, tile)}, {"fromUid", from}};
  }
  static int lastStatus(GuiYangZhuoJiSeatPlayerCardsData& cards) {
    return cards.getLastOutCardData() ? cards.getLastOutCardData()->getStatus() : -1;
  }
};

TEST_F(GuiYangZhuoJiSeatDataTest, TheFirstBambooOneDiscardedIsTheChargingChickenAndAPungTakesItOver) {
  auto round = chickenRound({{"action", Act::kGameStart}, {"uid", A}});
  ASSERT_TRUE(apply(round, discard(A, S(1))));
  EXPECT_TRUE(round->getIsDiscardCFJ());
  EXPECT_TRUE(seat(round, A).getIsHasCFJ());
  EXPECT_EQ(lastStatus(seat(round, A)), St::kChongFengJi);

  ASSERT_TRUE(apply(round, meld(B, Act::kPeng, S(1), 3, A)));
  EXPECT_TRUE(seat(round, B).getIsHasCFJ());
  EXPECT_EQ(seat(round, B).getCFJFromUid(), A);
  EXPECT_FALSE(seat(round, A).getIsHasCFJ());
}

TEST_F(GuiYangZhuoJiSeatDataTest, ABambooOneDiscardedAfterAKongDrawStaysWithTheDiscarder) {
  auto round = chickenRound({{"action", Act::kGangDraw}, {"uid", A}, {"cards", {T(4)}}});
  ASSERT_TRUE(apply(round, discard(A, S(1))));
  EXPECT_TRUE(round->getIsDiscardCFJ());
  EXPECT_TRUE(seat(round, A).getIsHasCFJ());
  EXPECT_EQ(lastStatus(seat(round, A)), St::kGang + St::kChongFengJi);  // the record keeps its mark
  EXPECT_EQ(round->getLastActionData()->getFirstCard()->getDiscardStatus(), St::kGang);  // offered after a kong

  ASSERT_TRUE(apply(round, meld(B, Act::kPeng, S(1), 3, A)));
  EXPECT_FALSE(seat(round, B).getIsHasCFJ());
  EXPECT_TRUE(seat(round, A).getIsHasCFJ());
}

TEST_F(GuiYangZhuoJiSeatDataTest, AWinOnThePlainChargingChickenTakesItButNotOnTheTingDiscard) {
  struct Case {
    int kind;
    bool winnerTakesIt;
  };
  for (const Case c : {Case{Act::kDiscard, true}, Case{Act::kTing, false}}) {
    SCOPED_TRACE(c.kind);
    auto round = chickenRound({{"action", Act::kGameStart}, {"uid", A}});
    ASSERT_TRUE(apply(round, {{"uid", A}, {"action", c.kind}, {"cards", {S(1)}}}));
    ASSERT_TRUE(seat(round, A).getIsHasCFJ());
    ASSERT_TRUE(apply(round, {{"action", Act::kChowWin},
                              {"cards", {S(1)}},
                              {"fromUid", A},
                              {"huList", pf::Table::array({{{"uid", C}, {"points", {2009}}, {"allPoint", 13}}})}}));
    EXPECT_EQ(seat(round, C).getIsHasCFJ(), c.winnerTakesIt);
    EXPECT_EQ(seat(round, C).getCFJFromUid(), c.winnerTakesIt ? A : 0);
    EXPECT_EQ(seat(round, A).getIsHasCFJ(), !c.winnerTakesIt);
    EXPECT_TRUE(seat(round, C).getIsWin());
    EXPECT_TRUE(seat(round, A).getIsBeWin());
  }
}

TEST_F(GuiYangZhuoJiSeatDataTest, ARobbedKongNoLongerScoresAndItsChickensStopCounting) {
  pf::Table robbed = hand({W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8), W(9), T(1)});
  const pf::Table kong = pf::Table::array({{{"action", Act::kMingGang}, {"cards", {T(5), T(5), T(5), T(5)}}, {"uid", B}}});
  robbed["pairList"] = kong;
  robbed["gangPairArr"] = kong;
  robbed["outList"] = pf::Table::array({{{"card", S(9)}, {"status", 0}}});
  auto round = makeRound(seatTable(
      {hand({W(1), W(2), W(3), S(4), S(5), S(6), T(7), T(8), T(9), W(4), W(5), W(6), T(5)}), robbed, hand({}),
       hand({})},
      A, {{"action", Act::kMingGang}, {"uid", B}, {"cards", {T(5), T(5), T(5), T(5)}}, {"nextUids", {A}}}));
  // The robbing win is built as the seat driver builds it; the robbed seat's chickens stop there.
  seat(round, A).didAction(round->getLastActionData().get(), false);
  ASSERT_TRUE(seat(round, A).getEnableWin());
  auto win = SeatWillAction::createWillAction(round.get(), A, Act::kWin, nullptr, nullptr);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->getAction(), Act::kQiangGangWin);
  EXPECT_FALSE(seat(round, B).getIsCalculateJi());
  VKData()["debugZhuoJiCard"] = T(4);  // the chicken is the robbed tile
  pf::Table counts;
  regMsg(this, [&](const std::string&, const BusPayload& payload) { counts = payload.data["zhuoJiArr"]; },
         EVENT_ZHUO_JI);
  ASSERT_TRUE(apply(round, win->toTable()));
  EXPECT_TRUE(seat(round, B).getGangPairArr().empty());
  EXPECT_EQ(counts, pf::Table::array({1, 0, 0, 0}));  // the winner's own copy only
  unregAllMsg(this);
}

TEST_F(GuiYangZhuoJiSeatDataTest, AConcealedKongOfBambooOnesBeforeAnyDiscardHoldsTheChargingChicken) {
  auto round = makeRound(seatTable(
      {hand({S(1), S(1), S(1), S(1), W(5), W(6), W(7), W(8), W(9), T(1), T(2), T(3), T(4), T(5)}),
       hand({W(1), W(1), W(1), W(1), S(5), S(6), S(7), T(5), T(6), T(7), T(8), T(9), T(9)}), hand({}), hand({})},
      A, {{"action", Act::kGameStart}, {"uid", A}}));
  ASSERT_TRUE(apply(round, meld(A, Act::kAnGang, S(1), 4, 0)));
  EXPECT_TRUE(round->getIsDiscardCFJ());
  EXPECT_TRUE(seat(round, A).getIsHasCFJ());
  EXPECT_EQ(seat(round, A).getCFJFromUid(), 0);
  EXPECT_EQ(seat(round, A).getGangPairArr().size(), 1u);
  EXPECT_EQ(seat(round, A).getPassCardArr().size(), 1u);
}

TEST_F(GuiYangZhuoJiSeatDataTest, APungMadeWithTheFourthTileInHandUpgradesToAKongThatDoesNotScore) {
  auto round = chickenRound({{"action", Act::kGameStart}, {"uid", A}});
  ASSERT_TRUE(apply(round, discard(A, W(1))));
  ASSERT_TRUE(apply(round, meld(B, Act::kPeng, W(1), 3, A)));
  EXPECT_TRUE(seat(round, B).isExistInPassGangArr(W(1)));
  ASSERT_TRUE(apply(round, meld(B, Act::kMingGang, W(1), 4, 0)));
  EXPECT_EQ(seat(round, B).getPassCardArr().size(), 1u);
  EXPECT_TRUE(seat(round, B).getGangPairArr().empty());
  EXPECT_EQ(seat(round, B).getMingGang(CardData::create(W(1))), nullptr);  // the pung is gone
}

TEST_F(GuiYangZhuoJiSeatDataTest, ADrawerIsKeptFromTheReservedTilesOfARobotDealAndFromItsOwnWaits) {
  pf::Table dealt = hand({W(1), W(3), W(4), W(5), S(5), S(6), S(7), T(5), T(6), T(7), T(8), T(9), T(9)});
  dealt["dealCards"] = {W(1), W(1), W(2)};
  dealt["dealWinCards"] = {T(9)};
  const pf::Table waiting = hand({W(1), W(2), W(3), S(4), S(5), S(6), T(7), T(8), T(9), W(4), W(5), W(6), T(5)});
  auto round = makeRound(seatTable({hand({}), dealt, waiting, hand({})}, A, {{"action", Act::kGameStart}, {"uid", A}}));
  const std::map<int, int> expected = {{W(1), 1}, {W(2), 1}, {T(9), 1}, {T(5), 4}};
  EXPECT_EQ(round->ai_disabelDrawCardCountMap(round->getPlayerCardsDataWithUid(C)), expected);
  EXPECT_TRUE(round->ai_disabelDrawCardCountMap(round->getPlayerCardsDataWithUid(B)).empty());
  auto plain = makeRound(seatTable({hand({}), hand({}), waiting, hand({})}, A, {{"action", Act::kGameStart}}));
  EXPECT_TRUE(plain->ai_disabelDrawCardCountMap(plain->getPlayerCardsDataWithUid(C)).empty());
}

TEST_F(GuiYangZhuoJiSeatDataTest, ADrawnOutRoundIsSettledLikeAWinAfterTheReadyCheckOfALocalRound) {
  struct Case {
    const char* what;
    int hall;
    bool readyCheck;
  };
  for (const Case c : {Case{"single play", 105, true}, Case{"a server-run table", 205, false}}) {
    SCOPED_TRACE(c.what);
    pf::Table table = seatTable(
        {hand({W(1), W(1), W(1), S(4), S(4), S(4), T(7), T(7), T(7), W(5), W(5), T(5), T(5)}),
         hand({W(1), W(3), W(5), S(4), S(6), S(8), T(1), T(3), T(7), W(7), W(9), T(5), T(9)}), hand({}), hand({})},
        A, {{"action", Act::kDiscard}, {"uid", D}, {"cards", {T(9)}}});
    table["room"]["hall"] = c.hall;
    table["gameId"] = 0;  // no weak game: the server settles the online table
    auto round = makeRound(table);
    ASSERT_EQ(round->getIsLocalSettle(), c.readyCheck);
    ASSERT_TRUE(apply(round, {{"uid", A}, {"action", Act::kDraw}, {"nextUids", {A}}}));
    EXPECT_EQ(round->getStatus(), kSeatEnd);
    EXPECT_NE(round->getSettleActionData(), nullptr) << "settled like a win, not kept as a drawn table";
    EXPECT_EQ(seat(round, A).getCanTingMaxPoint(), c.readyCheck ? 8 : 0);
    EXPECT_EQ(seat(round, B).getIsCalculateJi(), !c.readyCheck);
    EXPECT_EQ(round->getZhuoJiCardId(), 0);
  }
}

TEST(GuiYangZhuoJiChicken, TheTurnedUpTilesNextOfItsSuitIsTheChicken) {
  const std::vector<std::pair<int, int>> cases = {{18, 10}, {9, 1}, {27, 19}, {23, 24}, {1, 2}, {10, 11}};
  for (auto [turned, chicken] : cases) EXPECT_EQ(GuiYangZhuoJiSeatData::getZhuoJiCardIdOf(turned), chicken) << turned;
}

class GuiYangZhuoJiCatchTest : public GuiYangZhuoJiSeatDataTest {
 protected:
  // A self-drawn plain win of A; B ready holding a 1 of characters, C holding one but not ready;
  // every other tile lies in D's discards except `unseen` of them.
  std::shared_ptr<GuiYangZhuoJiSeatData> winRound(std::size_t unseen) {
    const std::vector<int> a = {W(1), W(2), W(3), S(4), S(5), S(6), T(7), T(8), T(9), W(4), W(5), W(6), T(5), T(5)};
    const std::vector<int> b = {W(1), W(7), W(7), W(7), W(8), W(8), W(8), S(2), S(2), S(2), S(3), S(3), S(3)};
    const std::vector<int> c = {W(1), W(3), W(5), S(4), S(6), S(8), T(1), T(3), T(7), S(7), S(9), T(2), T(9)};
    std::map<int, int> left;
    for (int id = 1; id <= 27; ++id) left[id] = 4;
    for (const auto* list : {&a, &b, &c}) {
      for (int id : *list) --left[id];
    }
    pf::Table outs = pf::Table::array();
    std::size_t remaining = 0;
    for (auto& [id, count] : left) remaining += static_cast<std::size_t>(count);
    for (auto& [id, count] : left) {
      for (; count > 0 && remaining > unseen; --count, --remaining) outs.push_back({{"card", id}, {"status", 0}});
    }
    pf::Table d = {{"handList", pf::Table::array()}, {"outList", outs}};
    return makeRound(seatTable({hand(a), hand(b), hand(c), d}, A,
                               {{"action", Act::kDraw}, {"uid", A}, {"cards", {T(5)}}, {"nextUids", {A}}}));
  }
  static pf::Table selfDrawnWin() {
    return {{"uid", A}, {"action", Act::kDrawWin}, {"cards", {T(5)}},
            {"hu", {{"uid", A}, {"points", {2005, 2002}}, {"allPoint", 3}}}};
  }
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
  EXPECT_EQ(round->getZhuoJiCardId(), W(1));
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0]["zhuoJiCard"], 9);
  EXPECT_EQ(events_[0]["zhuoJiArr"], pf::Table::array({1, 1, 0, 0}));
  EXPECT_FALSE(seat(round, C).getIsJiaoZui());
  EXPECT_EQ(round->getStatus(), kSeatEnd);

  // The table form keeps the chicken and the charging-chicken flag.
  round->setIsDiscardCFJ(true);
  auto rebuilt = makeRound(round->toTable());
  EXPECT_EQ(rebuilt->getZhuoJiCardId(), W(1));
  EXPECT_TRUE(rebuilt->getIsDiscardCFJ());
  EXPECT_EQ(rebuilt->toTable()["showLimitTipTimes"], 0);
}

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
  const long long today = VKTime::GetCurrentTime() / 86400;
  VKData()["playGYZJLastTime"] = today - 7;
  VKData()["showGYZJLimitTimeTipNum"] = 2;
  VKData()["showGYZJLimitTimeTipDay"] = 2;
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

  VKData()["playGYZJLastTime"] = today - 1;
  GuiYangZhuoJiSeatData::updateLimitTimeTip();
  EXPECT_EQ(VKData()["showGYZJLimitTimeTipNum"], 0);
}

}  // namespace
}  // namespace mj::test
