/*
 * Applies single actions to seats built from small tables and checks the hand, discards, melds,
 * waits and offer flags they leave. Most tests build an action with act and pass it to applyToAll
 * with the action before it, which is what lets a discard learn that it follows a gang draw; the
 * others call a seat's own action or didAction to see its answer. Seats keep their state between
 * calls, so order matters: a draw precedes the discard that ends it, and a discard precedes its
 * claim. Tile ids run 1 to 9 for characters, 10 to 18 for bamboo and 19 to 27 for dots.
 */
#include <gtest/gtest.h>

#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatHandFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {
namespace {

using pf::Table;
using namespace seattest;
namespace A = MjAction;
namespace S = MjDiscardStatus;

TEST(SeatApplyAction, DiscardStatusFollowsThePreviousAction) {
  struct Case {
    int previousKind;
    int kind;
    int status;
    bool ting;
  };
  // The status is a sum of flags: the gang part comes from the previous action, the ting part from
  // the kind of discard. A ting after a gang draw therefore carries both, while the same ting
  // after a plain draw carries kTing alone.
  const Case cases[] = {
      {A::kGangDraw, A::kDiscard, S::kGang, false},
      {A::kGangDraw, A::kTing, S::kGang + S::kTing, true},
      {A::kDraw, A::kDiscard, S::kNormal, false},
      {A::kDraw, A::kTing, S::kTing, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SeatActionData::getActionName(c.previousKind) + " then " + SeatActionData::getActionName(c.kind));
    auto s = seat(Table{{"uid", 1}, {"handList", kWaitingHand}});
    auto draw = act(Table{{"uid", 1}, {"action", c.previousKind}, {"cards", {13}}});
    ASSERT_TRUE(applyToAll({s}, *draw, nullptr));
    ASSERT_NE(s->getDrawCardData(), nullptr);
    EXPECT_EQ(s->getDrawCardData()->getId(), 13);
    auto out = act(Table{{"uid", 1}, {"action", c.kind}, {"cards", {1}}});
    // The draw goes in as the previous action; its kind is the one input that separates the first
    // two rows from the last two.
    ASSERT_TRUE(applyToAll({s}, *out, draw.get()));
    ASSERT_NE(s->getLastOutCardData(), nullptr);
    EXPECT_EQ(s->getLastOutCardData()->getStatus(), c.status);
    EXPECT_EQ(s->getTing(), c.ting);
    EXPECT_EQ(s->getDrawCardData(), nullptr);
    EXPECT_EQ(s->toTable()["outList"], (Table{{{"card", 1}, {"status", c.status}}}));
  }
}

TEST(SeatApplyAction, PengTakesTheDiscardersTile) {
  auto discarder = seat(Table{{"uid", 1}, {"handList", ids("5w 9w W N")}});
  // The two 5w allow the peng. The five other tiles are what must remain afterwards: 3s 4s 5s are
  // ids 12, 13, 14 and 2t 3t are 20, 21.
  auto claimer = seat(Table{{"uid", 2}, {"handList", ids("5w 5w 3s 4s 5s 2t 3t")}});
  auto bystander = seat(Table{{"uid", 3}, {"handList", ids("9t E")}, {"outList", {{{"card", 30}}}}});
  const std::vector<SeatPlayerCardsDataPtr> seats{discarder, claimer, bystander};
  EXPECT_TRUE(discarder->getShowOutDataArr().empty());

  // Naming seats 2 and 3 in nextUids opens the window for them; seat 2 holds the pair and so gets
  // the peng offer.
  auto discard = act(Table{{"uid", 1}, {"action", A::kDiscard}, {"cards", {5}}, {"nextUids", {2, 3}}});
  ASSERT_TRUE(applyToAll(seats, *discard, nullptr));
  EXPECT_EQ(discarder->getShowOutDataArr().size(), 1u);
  EXPECT_TRUE(claimer->getEnablePeng());

  auto peng = act(Table{{"uid", 2}, {"action", A::kPeng}, {"cards", {5, 5, 5}}, {"fromUid", 1}});
  ASSERT_TRUE(applyToAll(seats, *peng, discard.get()));
  EXPECT_EQ(discarder->getLastOutCardData()->getStatus(), S::kBePeng);
  EXPECT_TRUE(discarder->getShowOutDataArr().empty()) << "the claimed tile leaves the shown discards";
  // The meld has three 5w but the hand gives up two, since the third is the claimed discard: seven
  // tiles become five.
  EXPECT_EQ(handIds(*claimer), (std::vector<int>{12, 13, 14, 20, 21}));
  ASSERT_EQ(claimer->getPairDataArr().size(), 1u);
  EXPECT_EQ(claimer->getPairDataArr()[0]->getAction(), MjPairType::kPeng);
  ASSERT_NE(claimer->getDrawCardData(), nullptr);
  // No tile is drawn on a peng, yet the seat has to discard next, so the top of the remaining
  // hand, id 21, stands in as the drawn one.
  EXPECT_EQ(claimer->getDrawCardData()->getId(), 21) << "the highest hand tile becomes the drawn tile";
  EXPECT_TRUE(claimer->getEnableDiscard());
  EXPECT_EQ(claimer->getCardCountWithId(5), 0);
  EXPECT_EQ(bystander->getLastOutCardData()->getStatus(), S::kNormal) << "only the source is marked";

  // The same meld again cannot be made: the tiles are gone, nothing changes.
  EXPECT_FALSE(claimer->action(peng.get(), discard.get()));
  EXPECT_EQ(handIds(*claimer), (std::vector<int>{12, 13, 14, 20, 21}));
}

TEST(SeatApplyAction, ClaimKindsMarkTheirDiscard) {
  struct Case {
    int kind;
    std::vector<int> cards;
    int flag;
  };
  // In the chow the claimed tile 5 is listed first, ahead of the 4 and 6 that join it. The peng
  // and gang rows name the claimed tile just once, which is enough for marking.
  for (const Case& c : {Case{A::kChow, {5, 4, 6}, S::kBeChow}, Case{A::kPeng, {5}, S::kBePeng},
                        Case{A::kChowGang, {5}, S::kBeGang}}) {
    SCOPED_TRACE(SeatActionData::getActionName(c.kind));
    // The discard starts out as a ting discard, so the check shows that a claim adds its flag to
    // the status and does not overwrite it.
    auto discarder = seat(Table{{"uid", 1}, {"outList", {{{"card", 5}, {"status", S::kTing}}}}});
    auto claim = act(Table{{"uid", 2}, {"action", c.kind}, {"cards", c.cards}, {"fromUid", 1}});
    EXPECT_TRUE(discarder->action(claim.get(), nullptr));
    EXPECT_EQ(discarder->getLastOutCardData()->getStatus(), S::kTing + c.flag);
  }
  auto empty = seat(Table{{"uid", 1}});
  auto peng = act(Table{{"uid", 2}, {"action", A::kPeng}, {"cards", {5}}, {"fromUid", 1}});
  EXPECT_FALSE(empty->action(peng.get(), nullptr)) << "a claim on a seat without discards";
}

TEST(SeatApplyAction, WinsMarkOnlyTheDiscardersTile) {
  struct Case {
    const char* what;
    Table win;
    std::vector<bool> beWin;  // per seat 1, 2, 3
  };
  // The source of a win is fromUid, with 0 for a self-drawn one. The last row has no uid of its
  // own and lists its winners in huList, so the mark must be found without a single acting seat.
  const Case cases[] = {
      {"self-drawn", {{"uid", 1}, {"action", A::kDrawWin}, {"fromUid", 0}, {"cards", {13}}, {"hu", {{"uid", 1}}}},
       {false, false, false}},
      {"on a discard", {{"uid", 1}, {"action", A::kChowWin}, {"fromUid", 2}, {"cards", {13}}, {"hu", {{"uid", 1}}}},
       {false, true, false}},
      {"two winners on one discard",
       {{"action", A::kChowWin}, {"fromUid", 3}, {"cards", {13}}, {"huList", {{{"uid", 1}}, {{"uid", 2}}}}},
       {false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SeatPlayerCardsDataPtr> seats;
    // Every seat gets a discard of its own, so a mark put on the wrong seat would show up here.
    for (int uid = 1; uid <= 3; ++uid) {
      seats.push_back(seat(Table{{"uid", uid}, {"handList", kWaitingHand}, {"outList", {{{"card", 30}}}}}));
    }
    auto win = act(c.win);
    ASSERT_TRUE(applyToAll(seats, *win, nullptr));
    // Index i belongs to uid i + 1, in step with the beWin lists.
    for (std::size_t i = 0; i < seats.size(); ++i) {
      EXPECT_EQ(seats[i]->getLastOutCardData()->isHasStatus(S::kBeWin), c.beWin[i]) << "seat " << i + 1;
    }
  }
}

TEST(SeatApplyAction, AddedGangReplacesItsPengAndLeavesNoDrawnTile) {
  // The melds are a peng of 2t (id 20) followed by a chow of 4t 5t 6t. Having the peng first lets
  // the test see whether the kong takes over its place or goes to the end.
  auto s = seat(Table{{"uid", 1},
                      {"handList", ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1s")},
                      {"pairList", {{{"action", 7}, {"cards", {20}}, {"uid", 1}, {"fromUid", 2}},
                                    {{"action", 6}, {"cards", {23, 22, 24}}, {"uid", 1}, {"fromUid", 2}}}}});
  // This is the fourth copy of the peng's tile, which is what makes the added gang possible.
  auto draw = act(Table{{"uid", 1}, {"action", A::kDraw}, {"cards", {20}}});
  ASSERT_TRUE(applyToAll({s}, *draw, nullptr));
  EXPECT_TRUE(s->getEnableGang());
  auto gang = act(Table{{"uid", 1}, {"action", A::kMingGang}, {"cards", {20}}});
  ASSERT_TRUE(applyToAll({s}, *gang, draw.get()));
  // The drawn 20 went into the meld, so the ten tiles held before the draw are left.
  EXPECT_EQ(handIds(*s), ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1s"));
  ASSERT_EQ(s->getPairDataArr().size(), 2u);
  EXPECT_EQ(s->getPairDataArr()[0]->getAction(), MjPairType::kMingGang);
  EXPECT_EQ(s->getPairDataArr()[1]->getAction(), MjPairType::kChow);
  EXPECT_EQ(s->getDrawCardData(), nullptr);
  // With the drawn tile used up, the seat is owed a replacement before it can discard.
  EXPECT_TRUE(s->getEnableGangDraw());
}

TEST(SeatApplyAction, DiscardsKeepOrReplaceTheWaits) {
  // Discarding the drawn tile leaves the hand without it unchanged.
  auto s = seat(Table{{"uid", 1}, {"handList", kWaitingHand}});
  EXPECT_EQ(ids(s->getEnableWinCardDataArr()), (std::vector<int>{10, 13}));
  auto draw = act(Table{{"uid", 1}, {"action", A::kDraw}, {"cards", {30}}});
  ASSERT_TRUE(applyToAll({s}, *draw, nullptr));
  // Until the seat discards, its waits stay those of the hand before the draw.
  EXPECT_EQ(ids(s->getEnableWinCardDataArr()), (std::vector<int>{10, 13}));
  auto drop = act(Table{{"uid", 1}, {"action", A::kDiscard}, {"cards", {30}}});
  ASSERT_TRUE(applyToAll({s}, *drop, draw.get()));
  EXPECT_EQ(ids(s->getEnableWinCardDataArr()), (std::vector<int>{10, 13}));

  // Discarding another tile takes the waits from the ting table's entry of that tile.
  auto draw13 = act(Table{{"uid", 1}, {"action", A::kDraw}, {"cards", {13}}});
  ASSERT_TRUE(applyToAll({s}, *draw13, drop.get()));
  const auto& dict = s->getTingDict();
  ASSERT_TRUE(dict.count(1));
  // The ids are taken before the discard because the ting table is empty once the discard has been
  // applied.
  const std::vector<int> entry = ids(dict.at(1));
  auto discardOne = act(Table{{"uid", 1}, {"action", A::kDiscard}, {"cards", {1}}});
  ASSERT_TRUE(applyToAll({s}, *discardOne, draw13.get()));
  EXPECT_EQ(ids(s->getEnableWinCardDataArr()), entry);
  EXPECT_TRUE(s->getTingDict().empty());
  // Without this the comparison above would also pass on two empty lists.
  EXPECT_FALSE(entry.empty());
}

TEST(SeatApplyAction, RefusedAndIgnoredActions) {
  // A discard of a tile the hand does not hold fails and changes nothing.
  auto s = seat(Table{{"uid", 1}, {"handList", ids("1w 2w 3w")}, {"draw", 3}});
  auto bad = act(Table{{"uid", 1}, {"action", A::kDiscard}, {"cards", {9}}});
  EXPECT_FALSE(s->action(bad.get(), nullptr));
  EXPECT_EQ(handIds(*s), (std::vector<int>{1, 2, 3}));
  // The discard list is still absent, not merely empty: the refused tile never got into it.
  EXPECT_FALSE(s->getOutDataArr().has_value());
  EXPECT_FALSE(s->action(nullptr, nullptr));

  // A seat that gave up accepts everything and changes nothing.
  auto out = seat(Table{{"uid", 1}, {"handList", ids("1w 2w 3w")}, {"chargeStatus", ChargeStatus::kGiveUp}});
  // It is the very action that the seat above refused, so the acceptance comes from the give-up
  // status and not from the tile.
  EXPECT_TRUE(out->action(bad.get(), nullptr));
  auto draw = act(Table{{"uid", 1}, {"action", A::kDraw}, {"cards", {5}}});
  EXPECT_TRUE(out->action(draw.get(), nullptr));
  EXPECT_EQ(handIds(*out), (std::vector<int>{1, 2, 3}));

  // A draw without a tile is the wall running out: accepted, nothing drawn.
  auto empty = act(Table{{"uid", 1}, {"action", A::kDraw}, {"cards", {0}}});
  // Tile id 0 stands for no tile.
  EXPECT_TRUE(s->action(empty.get(), nullptr));
  EXPECT_EQ(handIds(*s), (std::vector<int>{1, 2, 3}));
}

TEST(SeatApplyAction, PassDoublingTaskAndSeatEvents) {
  auto s = seat(Table{{"uid", 2}, {"handList", ids("5w 5w W N")}});
  // The seat must know who sits before it: as the follower of seat 1 it may draw after that seat's
  // discard, next to the peng its pair of 5w allows.
  s->setLeftUid(1);
  auto discard = act(Table{{"uid", 1}, {"action", A::kDiscard}, {"cards", {5}}, {"nextUids", {2}}});
  // didAction is called directly here to raise the offer flags from another seat's discard,
  // without going through action.
  s->didAction(discard.get(), false);
  ASSERT_TRUE(s->getEnablePeng());
  EXPECT_TRUE(s->getNeedSendPass()) << "declining the peng needs a pass";
  EXPECT_TRUE(s->pass());
  EXPECT_FALSE(s->getEnablePeng());
  EXPECT_TRUE(s->getEnableDraw()) << "a pass keeps the draw";

  auto doubling = act(Table{{"uid", 2}, {"action", A::kDouble}, {"doneTask", true}});
  // The draw offer checked above is still standing at this point, which gives the check that the
  // flags are cleared something to clear.
  EXPECT_TRUE(s->action(doubling.get(), discard.get()));
  EXPECT_EQ(s->getDouble(), 1);
  EXPECT_TRUE(s->getDoneTask());
  EXPECT_FALSE(s->getEnableDraw()) << "an accepted action clears the flags";

  EXPECT_TRUE(s->confirmLose(true));
  EXPECT_EQ(s->getChargeStatus(), ChargeStatus::kGiveUp);
  // The answer can be taken back: false returns the seat from giving up to its initial status.
  EXPECT_TRUE(s->confirmLose(false));
  EXPECT_EQ(s->getChargeStatus(), ChargeStatus::kInit);
  EXPECT_TRUE(s->lack(3));
  EXPECT_EQ(s->toTable()["lack"], 3);
  EXPECT_TRUE(s->host() && s->getHost());
  EXPECT_TRUE(s->nohost() && !s->getHost());
  EXPECT_TRUE(s->ready() && s->getReady());
}

}  // namespace
}  // namespace mj
