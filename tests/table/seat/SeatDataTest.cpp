/*
 * Plays whole rounds on SeatData, from seating and the opening state through claim windows to a
 * win or an empty wall. An action is proposed for a seat, numbered, and put to competeAction,
 * which stores it as that seat's pending answer or returns the decided action; that one is then
 * applied in steps, one per fire(). ScriptedTable's request runs this path in one call and returns
 * false while the window stays open. Tests that look at a single stage call willRequestAction,
 * competeAction and action themselves, in that order. Later steps in a test rely on the round left
 * by earlier ones.
 */
#include "table/seat/SeatData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatRoundFixture.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::test {
namespace {

// In the scripted table these three follow the own seat in turn order, and after kD the turn comes
// back to the own seat.
constexpr int kB = 11, kC = 12, kD = 13;
const int kOwn = SeatRoundTest::kOwnUid;

// The scripted table: the own seat is the banker with nine gates in characters and a bamboo 1
// drawn; the next seat can neither chow nor peng it, the one after holds a pair of it; the last
// seat holds a pair of dots 2 and a characters 5 to let go.
const std::vector<int> kHandA = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 1s");
// The banker has 14 tiles and the other seats 13 each, 53 in all; the wall counts further down
// depend on that sum.
const std::vector<int> kHandB = ids("1t 1t 3t 4t 5t 6t 7t E E S S W W");
const std::vector<int> kHandC = ids("1s 1s 5s 6s 7s 7t 8t 9t Z Z F F N");
const std::vector<int> kHandD = ids("2t 2t 5w 2s 4s 8s B B B 9t W E 6s");

class SeatDataTest : public SeatRoundTest {
 protected:
  // Rounds come from the variant registry, as a concrete game, so these tests exercise the shared
  // round code together with one real rule family.
  std::shared_ptr<SeatData> scriptedRound(pf::Table table) {
    return SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, table);
  }
  std::shared_ptr<SeatData> scriptedRound() {
    return scriptedRound(seatTable({kOwn, kB, kC, kD}, {kHandA, kHandB, kHandC, kHandD}, kOwn, gameStart()));
  }
};

// ---------------------------------------------------------------- positions and directions

TEST_F(SeatDataTest, DirectionsAreSeenFromTheOwnSeat) {
  struct Case {
    const char* name;
    int gameType;
    std::vector<int> uids;
    // Positions count from 1. A 0 or an empty list means none was given, and the order of the list
    // decides.
    std::vector<int> positions;
    std::vector<int> directions;  // per seat, in seat order
  };
  // Counting on from the own seat, the next one is on the right, then comes the top, then the
  // left. With the own seat at position 3, kD at 4 is right, kB at 1 wraps round to the top and kC
  // at 2 is left. With two players the other one sits at the top, whichever of them comes first.
  const Case cases[] = {
      {"own seat at position 3", kGuoBiaoDaZhongGame, {kB, kC, kOwn, kD}, {1, 2, 3, 4},
       {kTopIndex, kLeftIndex, kBottomIndex, kRightIndex}},
      {"positions default to the order of the list", kGuoBiaoDaZhongGame, {kB, kC, kOwn, kD}, {0, 0, 0, 0},
       {kTopIndex, kLeftIndex, kBottomIndex, kRightIndex}},
      {"own uid not seated: position 1 at the bottom", kGuoBiaoDaZhongGame, {kB, kC, kD, 14}, {},
       {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}},
      {"two players, own seat second", kGuoBiaoErRenGame, {kB, kOwn}, {}, {kTopIndex, kBottomIndex}},
      {"two players, own seat first", kGuoBiaoErRenGame, {kOwn, kB}, {}, {kBottomIndex, kTopIndex}},
  };
  for (const Case& c : cases) {
    auto round = SeatVariantRegistry::createSeatData(c.gameType, seatTable(c.uids, {}, c.uids[0], nullptr, c.positions));
    ASSERT_NE(round, nullptr) << c.name;
    for (std::size_t i = 0; i < c.uids.size(); ++i) {
      EXPECT_EQ(round->getDirectionWithUid(c.uids[i]), c.directions[i]) << c.name << " seat " << i;
      EXPECT_EQ(round->getPlayerCardsDataWithUid(c.uids[i])->getDirection(), c.directions[i]) << c.name;
      // Holds for the rows without positions too: the round fills in the list index plus one.
      EXPECT_EQ(round->getPositionWithUid(c.uids[i]), static_cast<int>(i) + 1) << c.name;
      // The reverse lookup must agree, so no two seats may share a direction.
      EXPECT_EQ(round->getUidWithDirection(c.directions[i]), c.uids[i]) << c.name;
    }
  }
}

TEST_F(SeatDataTest, PreviousSeatLinksRunRoundTheTable) {
  auto round = scriptedRound();
  // The first seat in the list links back to the last one.
  EXPECT_EQ(round->getPlayerCardsDataWithUid(kOwn)->getLeftUid(), kD);
  EXPECT_EQ(round->getPlayerCardsDataWithUid(kB)->getLeftUid(), kOwn);
  EXPECT_EQ(round->getPlayerCardsDataWithUid(kD)->getLeftUid(), kC);
  auto alone = scriptedRound(seatTable({kOwn}, {kHandA}, kOwn, gameStart()));
  // A seat alone at the table has no previous seat; it must not be linked to itself.
  EXPECT_EQ(alone->getPlayerCardsDataWithUid(kOwn)->getLeftUid(), std::nullopt);
}

TEST_F(SeatDataTest, StartNamesTheBankerAndItsHighestTile) {
  auto round = scriptedRound();
  ASSERT_NE(round->getLastActionData(), nullptr);
  EXPECT_EQ(round->getLastActionData()->getUid(), kOwn);
  // The bamboo 1 has id 10, above the characters' 1 to 9, so it is the banker's highest tile and
  // counts as the drawn one.
  EXPECT_EQ(round->getLastActionData()->getCards(), std::vector<int>{tileId("1s")});
  EXPECT_EQ(round->getCurrentActionUid(), kOwn);
  EXPECT_TRUE(round->getPlayerCardsDataWithUid(kOwn)->getEnableDiscard());
  // A full set has 34 kinds of four tiles, 136; the deal took 14 + 3 * 13 = 53, which leaves 83.
  EXPECT_EQ(round->getRemainCount(), 136u - 53u);
  EXPECT_TRUE(round->getIsWeakGame());  // every other seat is a robot
}

// ---------------------------------------------------------------- claim windows

// After the banker lets go of its bamboo 1, the next seat may draw and the seat after may peng.
TEST_F(SeatDataTest, DrawWaitsForARivalThatCanPeng) {
  struct Case {
    const char* name;
    bool rivalPengs;
    int winnerUid;
    int winnerAction;
  };
  const Case cases[] = {
      {"the rival passes: the draw goes on", false, kB, MjAction::kDraw},
      {"the rival pengs: the peng wins", true, kC, MjAction::kPeng},
  };
  for (const Case& c : cases) {
    ScriptedTable table(scriptedRound());
    ASSERT_TRUE(table.request(table.propose(kOwn, MjAction::kDiscard, tileId("1s"))));
    // kB is in the window because it draws next, kC because of its pair of bamboo 1. kD has no use
    // for the tile and is left out.
    EXPECT_EQ(table.round().getLastActionData()->getNextUids(), (std::vector<int>{kB, kC})) << c.name;

    // Tile 0 leaves the drawn tile unnamed; this test is about who wins the window, not about what
    // is drawn.
    SeatActionDataPtr draw = table.proposeDraw(kB, 0);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->getCompeteUids(), std::vector<int>{kC}) << c.name;
    EXPECT_FALSE(table.request(draw)) << c.name << ": the window stays open";
    // The undecided draw is kept on its seat as the very same object, to be weighed again when the
    // rival answers.
    EXPECT_EQ(table.round().getPlayerCardsDataWithUid(kB)->getTmpChangeActionData(), draw);

    // A peng has to be proposed with its meld, which the seat builds from the discarded tile; a
    // pass needs nothing more.
    SeatActionDataPtr answer =
        c.rivalPengs
            ? table.propose(kC, MjAction::kPeng, 0,
                            table.round().getPlayerCardsDataWithUid(kC)->getPeng(CardData::create(tileId("1s"))))
            : table.propose(kC, MjAction::kPass);
    ASSERT_NE(answer, nullptr) << c.name;
    // Either answer closes the window, so the request succeeds even for a pass. What gets applied
    // then is the waiting draw of kB, not the pass.
    ASSERT_TRUE(table.request(answer)) << c.name;
    EXPECT_EQ(table.round().getLastActionData()->getUid(), c.winnerUid) << c.name;
    EXPECT_EQ(table.round().getLastActionData()->getAction(), c.winnerAction) << c.name;
    // Handing the seats the winner clears every pending answer.
    for (int uid : {kOwn, kB, kC, kD}) {
      EXPECT_EQ(table.round().getPlayerCardsDataWithUid(uid)->getTmpChangeActionData(), nullptr) << c.name;
    }
  }
}

// Two seats wait on the characters 5 that the own seat has just let go.
class TwoWinnersTest : public SeatDataTest {
 protected:
  void SetUp() override {
    SeatDataTest::SetUp();
    // The own seat holds 13 tiles because its characters 5 is already gone; the table further down
    // puts that tile in its discards to match the last action.
    const std::vector<int> own = ids("1w 2w 3w 2s 3s 4s 2t 3t 4t S S S F");
    // This seat cannot claim the characters 5. It is in the window only as the next to draw.
    const std::vector<int> next = ids("1t 1t 5t 6t 7t E E W W N N 9s 9s");
    // The 3w 4w need a 2w or 5w; the rest is two bamboo runs, a dots run and the pair Z Z.
    const std::vector<int> waitsRun = ids("3w 4w 1s 2s 3s 4s 5s 6s 1t 2t 3t Z Z");
    // Four sets are complete and the single 5w waits for its pair.
    const std::vector<int> waitsPair = ids("5w 5t 6t 7t 7t 8t 9t 7s 8s 9s B B B");
    // The round starts in the middle of play, with the discard as action number 10, so an answer
    // to it carries number 11.
    pf::Table table = seatTable({kOwn, kB, kC, kD}, {own, next, waitsRun, waitsPair}, kOwn,
                                {{"uid", kOwn}, {"action", MjAction::kDiscard}, {"cards", ids("5w")},
                                 {"nextUids", {kB, kC, kD}}, {"number", 10}});
    table["playerCards"][0]["outList"] = pf::Table::parse(R"([{"card": 5, "status": 0}])");
    script_ = std::make_unique<ScriptedTable>(scriptedRound(table));
  }
  SeatData& round() { return script_->round(); }
  std::unique_ptr<ScriptedTable> script_;
};

TEST_F(TwoWinnersTest, TwoWinsOnOneDiscardMergeIntoOneAction) {
  SeatActionDataPtr first = script_->propose(kC, MjAction::kWin);
  ASSERT_NE(first, nullptr);
  // The generic win request turns into a win on a discard, because the last action is one.
  EXPECT_EQ(first->getAction(), MjAction::kChowWin);
  // The other seat that can win on this tile is named as a rival, which is why the request below
  // stays undecided.
  EXPECT_EQ(first->getCompeteUids(), std::vector<int>{kD});
  EXPECT_FALSE(script_->request(first));

  SeatActionDataPtr merged;
  SeatActionDataPtr second = script_->propose(kD, MjAction::kWin);
  ASSERT_NE(second, nullptr);
  second->setNumber(11);
  // The stages that request would run are called one by one here, so that the merged action can be
  // examined before it is applied.
  round().willRequestAction(second, 11);
  merged = round().competeAction(second);
  ASSERT_NE(merged, nullptr);
  // With two winners no single seat acts: uid, hu and the rival list are dropped, and each winner
  // has an entry in huList, kC before kD as in the window.
  EXPECT_FALSE(merged->hasUid());
  EXPECT_EQ(merged->getHu(), std::nullopt);
  EXPECT_EQ(merged->getCompeteUids(), std::nullopt);
  ASSERT_TRUE(merged->getHuList());
  ASSERT_EQ(merged->getHuList()->size(), 2u);
  EXPECT_EQ((*merged->getHuList())[0]["uid"], kC);
  EXPECT_EQ((*merged->getHuList())[1]["uid"], kD);
  ASSERT_TRUE(merged->getWinDataArr());
  EXPECT_EQ(merged->getWinDataArr()->size(), 2u);
  EXPECT_TRUE(round().isContainActionData(merged));

  // Through the wire form and applied: a win takes two firings and ends the round.
  SeatActionDataPtr pushed = SeatActionData::create(merged->toTable());
  // A missing uid reads as 0 once the action has been through its table form.
  EXPECT_EQ(pushed->getUid(), 0);
  EXPECT_EQ(script_->apply(pushed), 2);
  EXPECT_EQ(round().getStatus(), kSeatEnd);
  // The own seat let the winning tile go, so it is the one marked.
  EXPECT_TRUE(round().getPlayerCardsDataWithUid(kOwn)->getIsBeWin());
}

TEST_F(TwoWinnersTest, ALoneWinWinsAtOnce) {
  // With the pair-waiting seat out of the way, the run-waiting seat names no rival.
  SeatActionDataPtr win = script_->propose(kD, MjAction::kWin);
  ASSERT_NE(win, nullptr);
  // The rival list is cleared by hand; otherwise the win would wait for kC, which has not answered
  // yet.
  win->setCompeteUids(std::nullopt);
  win->setNumber(11);
  SeatActionDataPtr decided = round().competeAction(win);
  ASSERT_NE(decided, nullptr);
  // One winner gets the same form as several: no uid, and a huList with a single entry.
  EXPECT_FALSE(decided->hasUid());
  ASSERT_EQ(decided->getHuList()->size(), 1u);
  EXPECT_EQ((*decided->getHuList())[0]["uid"], kD);
}

TEST_F(TwoWinnersTest, AnswersThatDoNotWin) {
  auto answer = [](int uid, int action, std::vector<int> compete) {
    return SeatActionData::create(pf::Table{{"uid", uid}, {"action", action}, {"competeUids", compete}});
  };
  // An outsider's answer is not stored.
  EXPECT_EQ(round().competeAction(answer(kOwn, MjAction::kPeng, {})), nullptr);
  EXPECT_EQ(round().getPlayerCardsDataWithUid(kOwn)->getTmpChangeActionData(), nullptr);

  // Doubling (14) outranks robbing a kong (13).
  EXPECT_EQ(round().competeAction(answer(kC, MjAction::kQiangGangWin, {kD})), nullptr);
  // kB has not answered either, but neither claim names it as a rival, so the window closes
  // without it.
  SeatActionDataPtr dbl = round().competeAction(answer(kD, MjAction::kDouble, {kC}));
  ASSERT_NE(dbl, nullptr);
  // Unlike a win, a decided doubling keeps the uid of its seat; just the rival list is removed.
  EXPECT_EQ(dbl->getUid(), kD);
  EXPECT_EQ(dbl->getAction(), MjAction::kDouble);
  EXPECT_EQ(dbl->getCompeteUids(), std::nullopt);
}

TEST_F(TwoWinnersTest, EveryonePassesAndNothingIsChosen) {
  // The first two passes return null because the window is still open, the last one because all
  // have passed. The caller cannot tell the two apart from the return value.
  for (int uid : {kB, kC, kD}) {
    EXPECT_EQ(round().competeAction(SeatActionData::create(pf::Table{{"uid", uid}, {"action", MjAction::kPass}})),
              nullptr);
  }
  EXPECT_EQ(round().getLastActionData()->getNumber(), 10);
}

// ---------------------------------------------------------------- pacing

TEST_F(SeatDataTest, PacingOfAnAppliedAction) {
  auto round = scriptedRound();
  SeatActionDataPtr discard = SeatWillAction::createWillDiscard(round.get(), kOwn, CardData::create(tileId("1s")));
  ASSERT_NE(discard, nullptr);
  // The opening state is action number 1, so the first discard is number 2.
  discard->setNumber(2);
  int doneAt = 0;
  int firing = 0;
  // A true result means the action was taken on, not that it has been applied; that news comes
  // through the callback in a later firing.
  ASSERT_TRUE(round->action(discard, [&](bool applied) {
    EXPECT_TRUE(applied);
    doneAt = firing;
  }));
  // A second action while one runs is refused and changes nothing.
  EXPECT_FALSE(round->action(discard, [](bool) { ADD_FAILURE() << "refused action completed"; }));
  // The loop runs past the expected end on purpose: a second callback would overwrite doneAt with
  // a later firing, so finding 6 also shows that it ran once.
  for (firing = 1; firing <= 10; ++firing) {
    fire();
    if (firing == 2) {
      // Between steps the round is seen half-applied: the discard is last, later seats still
      // show the flags of the start.
      EXPECT_EQ(round->getLastActionData(), discard);
      EXPECT_FALSE(round->getPlayerCardsDataWithUid(kB)->getEnableDraw());
    }
  }
  EXPECT_EQ(doneAt, 6);
  EXPECT_TRUE(round->getPlayerCardsDataWithUid(kB)->getEnableDraw());
  EXPECT_FALSE(round->getIsActing());
}

TEST_F(SeatDataTest, RefusedActionLeavesTheRoundAsItWas) {
  auto round = scriptedRound();
  // The pointer is kept so that the final check compares the object itself, not just equal
  // contents.
  const SeatActionDataPtr start = round->getLastActionData();
  // The next seat cannot discard a tile it does not hold.
  SeatActionDataPtr wrong = SeatActionData::create(
      pf::Table{{"uid", kB}, {"action", MjAction::kDiscard}, {"cards", ids("B")}, {"number", 2}});
  // It starts as true, so the false seen at the end must come from the callback.
  bool applied = true;
  int calls = 0;
  // The action is taken on although it cannot succeed; the refusal is reported through the
  // callback.
  ASSERT_TRUE(round->action(wrong, [&](bool ok) {
    applied = ok;
    ++calls;
  }));
  // Eight firings are more than the six that a discard takes, so the callback has had its chance.
  for (int i = 0; i < 8; ++i) fire();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(applied);
  EXPECT_EQ(round->getLastActionData(), start);
}

TEST_F(SeatDataTest, ImmediateApplicationDropsARunningOne) {
  auto round = scriptedRound();
  SeatActionDataPtr discard = SeatWillAction::createWillDiscard(round.get(), kOwn, CardData::create(tileId("1s")));
  int calls = 0;
  ASSERT_TRUE(round->action(discard, [&](bool) { ++calls; }));
  // One firing runs the first step, which takes the tile out of the hand but does not finish the
  // action.
  fire();
  // A fresh object is made from the table form, so it is not the running action that is handed in
  // again.
  SeatActionDataPtr again = SeatActionData::create(discard->toTable());
  EXPECT_FALSE(round->immediateActionData(again));  // the tile already left the hand in step 1
  for (int i = 0; i < 8; ++i) fire();
  // The replaced action's callback is dropped without being called, even though the action that
  // displaced it failed. Code waiting for that callback would wait in vain.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(round->getIsActing());
}

// ---------------------------------------------------------------- proposed actions

TEST_F(SeatDataTest, GenericRequestsBecomeConcreteActions) {
  struct Case {
    const char* name;
    std::vector<int> hand;
    pf::Table pairList;
    pf::Table lastAction;
    int requester;
    int request;
    int expected;
  };
  // Fourteen tiles with the drawn N included. The four 1w are all in the hand, which makes the
  // kong a concealed one.
  const std::vector<int> quad = ids("1w 1w 1w 1w 2w 3w 4w 5s 6s 7s 8t 8t N N");
  // Eleven tiles, since the concealed kong in pairList stands for a set: 111, 234, 678 and the
  // pair 99 completed by the drawn 9w.
  const std::vector<int> afterKong = ids("1w 1w 1w 2w 3w 4w 6w 7w 8w 9w 9w");
  // Thirteen tiles with a single 9w waiting for its pair. The tile comes from the other seat's
  // added kong, so taking it robs that kong.
  const std::vector<int> waitsOnNine = ids("1w 1w 1w 2w 3w 4w 6w 7w 8w 9w 5t 5t 5t");
  const Case cases[] = {
      {"a concealed quad on the own turn", quad, nullptr,
       {{"uid", kOwn}, {"action", MjAction::kDraw}, {"cards", ids("N")}, {"number", 4}}, kOwn, MjAction::kGang,
       MjAction::kAnGang},
      {"a win after the own kong's replacement draw", afterKong,
       pf::Table::parse(R"([{"action": 10, "cards": [28], "uid": 1000001, "fromUid": 0}])"),
       {{"uid", kOwn}, {"action", MjAction::kGangDraw}, {"cards", ids("9w")}, {"number", 4}}, kOwn, MjAction::kWin,
       MjAction::kDrawWin},
      {"a win on another seat's added kong", waitsOnNine, nullptr,
       {{"uid", kB}, {"action", MjAction::kMingGang}, {"cards", ids("9w")}, {"nextUids", {kB, kOwn}}, {"number", 4}},
       kOwn, MjAction::kWin, MjAction::kQiangGangWin},
  };
  for (const Case& c : cases) {
    pf::Table table = seatTable({kOwn, kB}, {c.hand, ids("E E")}, kOwn, c.lastAction);
    if (!c.pairList.is_null()) table["playerCards"][0]["pairList"] = c.pairList;
    // After a draw the hand already contains the drawn tile, so the table has to say which one it
    // is. The third row has no draw of its own and skips this.
    if (c.lastAction["action"] == MjAction::kDraw || c.lastAction["action"] == MjAction::kGangDraw) {
      table["playerCards"][0]["draw"] = c.lastAction["cards"][0];
    }
    auto round = scriptedRound(table);
    ASSERT_NE(round, nullptr) << c.name;
    auto cards = round->getPlayerCardsDataWithUid(c.requester);
    PairDataPtr pair;
    // A kong request needs its meld passed along. A win request works without one.
    if (c.request == MjAction::kGang) {
      auto gangs = cards->getGangArr(nullptr);
      ASSERT_TRUE(gangs && !gangs->empty()) << c.name;
      pair = gangs->front();
    }
    SeatActionDataPtr proposed = SeatWillAction::createWillAction(round.get(), c.requester, c.request, nullptr, pair);
    ASSERT_NE(proposed, nullptr) << c.name;
    EXPECT_EQ(proposed->getAction(), c.expected) << c.name;
    EXPECT_EQ(proposed->getUid(), c.requester) << c.name;
    // A proposal has no number yet; the tests that skip request set it before putting the action
    // to the round.
    EXPECT_EQ(proposed->getNumber(), 0) << c.name;
    if (c.expected == MjAction::kAnGang) {
      // Nobody else can answer a concealed kong: the same seat goes on with its replacement draw,
      // and there is no source seat.
      EXPECT_EQ(proposed->getNextUids(), std::vector<int>{kOwn});
      EXPECT_EQ(proposed->getFromUid(), 0);
      // The concrete kind asked for directly has no builder.
      EXPECT_EQ(SeatWillAction::createWillAction(round.get(), kOwn, MjAction::kAnGang, nullptr, pair), nullptr);
    } else {
      ASSERT_TRUE(proposed->getHu()) << c.name;
      EXPECT_GT((*proposed->getHu())["allPoint"].get<int>(), 0) << c.name;
      // A win after the kong's replacement draw counts as self-drawn with source 0, while the
      // robbed kong names the seat that made it.
      EXPECT_EQ((*proposed->getHu())["fromUid"], c.expected == MjAction::kDrawWin ? 0 : kB) << c.name;
    }
  }
}

TEST_F(SeatDataTest, PassByKindOfOffer) {
  ScriptedTable table(scriptedRound());
  ASSERT_TRUE(table.request(table.propose(kOwn, MjAction::kDiscard, tileId("1s"))));
  // Offered a peng while another seat is next: an explicit pass, and the offer is gone.
  SeatActionDataPtr pass = table.propose(kC, MjAction::kPass);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->getAction(), MjAction::kPass);
  // Proposing the pass already takes the offer away; no request has been made at this point.
  EXPECT_FALSE(table.round().getPlayerCardsDataWithUid(kC)->getEnablePeng());
  // The seat next in turn declines by drawing.
  SeatActionDataPtr draw = table.propose(kB, MjAction::kPass);
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->getAction(), MjAction::kDraw);
  // Nothing to decline on the own turn of a seat that only discards.
  EXPECT_EQ(table.propose(kD, MjAction::kPass), nullptr);
}

// ---------------------------------------------------------------- scripted rounds

TEST_F(SeatDataTest, ScriptedRoundFromTheDealToAWin) {
  ScriptedTable table(scriptedRound());
  SeatData& round = table.round();

  // The banker lets go of its bamboo 1; the next seat draws once the peng seat has passed.
  ASSERT_TRUE(table.request(table.propose(kOwn, MjAction::kDiscard, tileId("1s"))));
  // The draw names its tile, dots 2, so that the next discard is the one kD can peng. It stays
  // pending until kC answers.
  EXPECT_FALSE(table.request(table.proposeDraw(kB, tileId("2t"))));
  ASSERT_TRUE(table.request(table.propose(kC, MjAction::kPass)));
  EXPECT_EQ(round.getLastActionData()->getCards(), std::vector<int>{tileId("2t")});

  // It lets the drawn dots 2 go; the seat after asks to draw, the last seat pengs and wins the window.
  ASSERT_TRUE(table.request(table.propose(kB, MjAction::kDiscard, tileId("2t"))));
  // kC is next to draw and kD holds the pair of dots 2.
  EXPECT_EQ(round.getLastActionData()->getNextUids(), (std::vector<int>{kC, kD}));
  EXPECT_FALSE(table.request(table.proposeDraw(kC, 0)));
  PairDataPtr peng = round.getPlayerCardsDataWithUid(kD)->getPeng(CardData::create(tileId("2t")));
  // This closes the window at once, because kC has already answered with its draw and a peng
  // outranks a draw.
  ASSERT_TRUE(table.request(table.propose(kD, MjAction::kPeng, 0, peng)));
  EXPECT_EQ(round.getLastActionData()->getUid(), kD);
  EXPECT_EQ(round.getPlayerCardsDataWithUid(kD)->getPairDataArr().size(), 1u);

  // Its characters 5 completes the banker's nine gates.
  ASSERT_TRUE(table.request(table.propose(kD, MjAction::kDiscard, tileId("5w"))));
  // The own seat follows kD in turn, and it is also the one that can win on the tile.
  EXPECT_EQ(round.getLastActionData()->getNextUids(), std::vector<int>{kOwn});
  ASSERT_EQ(round.getEnableActionArrWithUid(kOwn).value_or(std::vector<int>{}).back(), MjAction::kPass);
  ASSERT_TRUE(table.request(table.propose(kOwn, MjAction::kWin)));

  const SeatActionDataPtr& win = round.getLastActionData();
  EXPECT_EQ(win->getAction(), MjAction::kChowWin);
  // The winner is found in the win list, not in the action's uid, which is 0 here.
  EXPECT_EQ(win->getUid(), 0);
  ASSERT_EQ(win->getWinDataArr()->size(), 1u);
  EXPECT_EQ((*win->getWinDataArr())[0]->getUid(), kOwn);
  EXPECT_EQ((*win->getWinDataArr())[0]->getFromUid(), kD);
  // Nine gates alone is worth 88, and other points may come on top.
  EXPECT_GE((*win->getWinDataArr())[0]->getAllPoint(), 88);
  EXPECT_EQ(round.getSettleActionData(), win);
  EXPECT_EQ(round.getStatus(), kSeatEnd);
  EXPECT_FALSE(round.getIsFlow());
  // The opening is number 1, and the six applied actions are 2 to 7: discard, draw, discard, peng,
  // discard, win. The pending draw of kC lost its window and used up no number.
  EXPECT_EQ(table.getApplied(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// The banker waits on the green dragon with seven pairs of green tiles, four 2s of bamboo among
// them: the win is seven pairs, half flush and a card hog. All green is a hand of sets and a pair,
// so it is not among them.
TEST_F(SeatDataTest, GreenSevenPairsScoreAsSevenPairsOnly) {
  // Once the 1s is gone, 13 tiles remain: six pairs, with the four 2s counted as two of them, and
  // a single F that waits for its match.
  const std::vector<int> banker = ids("2s 2s 2s 2s 3s 3s 4s 4s 6s 6s 8s 8s F 1s");
  // The pair of 1s keeps the first window the same as in the round above. This hand has no F, so
  // it cannot claim the tile meant for the banker.
  const std::vector<int> handC = ids("1s 1s 5s 6s 7s 7t 8t 9t Z Z N N S");
  // It holds the pair of 2t for the peng and the single F that it lets go afterwards.
  const std::vector<int> handD = ids("2t 2t F 5s 7s 9s B B B 9t W E 6t");
  ScriptedTable table(scriptedRound(seatTable({kOwn, kB, kC, kD}, {banker, kHandB, handC, handD}, kOwn, gameStart())));
  SeatData& round = table.round();

  ASSERT_TRUE(table.request(table.propose(kOwn, MjAction::kDiscard, tileId("1s"))));
  EXPECT_FALSE(table.request(table.proposeDraw(kB, tileId("2t"))));
  ASSERT_TRUE(table.request(table.propose(kC, MjAction::kPass)));
  ASSERT_TRUE(table.request(table.propose(kB, MjAction::kDiscard, tileId("2t"))));
  EXPECT_FALSE(table.request(table.proposeDraw(kC, 0)));
  PairDataPtr peng = round.getPlayerCardsDataWithUid(kD)->getPeng(CardData::create(tileId("2t")));
  ASSERT_TRUE(table.request(table.propose(kD, MjAction::kPeng, 0, peng)));
  ASSERT_TRUE(table.request(table.propose(kD, MjAction::kDiscard, tileId("F"))));
  ASSERT_TRUE(table.request(table.propose(kOwn, MjAction::kWin)));

  const SeatActionDataPtr& win = round.getLastActionData();
  ASSERT_EQ(win->getAction(), MjAction::kChowWin);
  ASSERT_EQ(win->getWinDataArr()->size(), 1u);
  const auto& record = (*win->getWinDataArr())[0];
  std::vector<int> points = record->getPoints().value_or(std::vector<int>{});
  // The points are sorted so that the order in which the rules were found does not matter.
  std::sort(points.begin(), points.end());
  EXPECT_EQ(points, (std::vector<int>{SEVEN_PAIRS, HALF_FLUSH, CARD_HOG}));
  // Seven pairs give 24, the half flush 6 and the card hog 2, so 32 in all. A further point such
  // as all green would raise the sum.
  EXPECT_EQ(record->getAllPoint(), 24 + 6 + 2);
}

TEST_F(SeatDataTest, ScriptedRoundFromTheDealToADrawnGame) {
  // Every tile but one bamboo 9 already lies in the discards.
  std::vector<int> wall;
  // Indexed by tile id 1 to 34, four copies each; index 0 is unused. Taking off the 53 dealt tiles
  // leaves 83.
  std::vector<int> counts(35, 4);
  for (const auto* hand : {&kHandA, &kHandB, &kHandC, &kHandD}) {
    for (int id : *hand) --counts[static_cast<std::size_t>(id)];
  }
  // This copy is held back from the discards and becomes the whole wall.
  --counts[static_cast<std::size_t>(tileId("9s"))];
  pf::Table table = seatTable({kOwn, kB, kC, kD}, {kHandA, kHandB, kHandC, kHandD}, kOwn, gameStart());
  std::size_t seat = 0;
  for (int id = 1; id <= 34; ++id) {
    for (int copy = 0; copy < counts[static_cast<std::size_t>(id)]; ++copy) {
      // The 82 remaining tiles are dealt to the four discard lists in turn, so no seat gets them
      // all.
      table["playerCards"][seat++ % 4]["outList"].push_back({{"card", id}, {"status", 0}});
    }
  }
  ScriptedTable script(scriptedRound(table));
  SeatData& round = script.round();
  // 136 tiles less 53 in the hands and 82 in the discards leave one.
  ASSERT_EQ(round.getRemainCount(), 1u);

  ASSERT_TRUE(script.request(script.propose(kOwn, MjAction::kDiscard, tileId("1s"))));
  EXPECT_FALSE(script.request(script.proposeDraw(kB, 0)));
  ASSERT_TRUE(script.request(script.propose(kC, MjAction::kPass)));
  // The draw named no tile, and the last one in the wall is what it got.
  EXPECT_EQ(round.getLastActionData()->getCards(), std::vector<int>{tileId("9s")});
  EXPECT_EQ(round.getOneRemainCardId(tileId("9s")), std::nullopt);

  ASSERT_TRUE(script.request(script.propose(kB, MjAction::kDiscard, tileId("9s"))));
  // The wall is exhausted: the next seat's draw carries no tile and ends the round at the sixth firing.
  SeatActionDataPtr empty = script.proposeDraw(kC, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getFirstCard(), nullptr);
  // Opening, discard, draw and discard were numbers 1 to 4, so this one is 5.
  empty->setNumber(5);
  round.willRequestAction(empty, 5);
  SeatActionDataPtr decided = round.competeAction(empty);
  // No rival is named, so the draw is decided at once and comes back as the same object.
  ASSERT_EQ(decided, empty);
  bool done = false;
  ASSERT_TRUE(round.action(SeatActionData::create(decided->toTable()), [&](bool ok) { done = ok; }));
  // The test fires the steps itself to pin the moment: after five firings the round is not yet a
  // drawn game, after the sixth it is.
  for (int firing = 1; firing <= 5; ++firing) fire();
  EXPECT_FALSE(round.getIsFlow());
  fire();
  EXPECT_TRUE(round.getIsFlow());
  EXPECT_TRUE(done);
  EXPECT_EQ(round.getStatus(), kSeatEnd);
  EXPECT_EQ(round.getLastActionData()->getNumber(), 5);
  // Number 5 is not in the list because it was applied to the round directly, past the script that
  // keeps it.
  EXPECT_EQ(script.getApplied(), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace mj::test
