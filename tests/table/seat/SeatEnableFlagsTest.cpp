/*
 * Builds single seats from tables and checks what each may do with a tile. The SeatClaimTests ask
 * a seat directly which chows, pengs, gangs and wins its hand allows. The SeatEnableFlags tests
 * feed it an action through didAction or applyToAll, which works out its enable flags anew, and
 * then read the flags, the buttons derived from them and the answer of isEnableShang. Flags and
 * buttons are checked apart because a flag can stand while its button is withheld, as on auto-play
 * or while a request is pending. Tiles are ids: 1 to 9 characters, 10 to 18 bamboo, 19 to 27 dots,
 * honours from 28.
 */
#include <gtest/gtest.h>

#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatHandFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

using pf::Table;
using namespace seattest;
namespace A = MjAction;

// The cases fill this by position, so the order of the fields is part of every expected row:
// {true, false, false, false, false, true, ...} means discard and gang. A field added anywhere but
// at the end shifts the meaning of the rows below.
struct Flags {
  bool discard, draw, gangDraw, chow, peng, gang, ting, dbl, win;
};

// Compares all nine flags, so a case also fails on a flag that is set but was not expected. The
// label names the flag, since the rows themselves are bare booleans.
void expectFlags(const SeatPlayerCardsData& s, const Flags& f) {
  EXPECT_EQ(s.getEnableDiscard(), f.discard) << "discard";
  EXPECT_EQ(s.getEnableDraw(), f.draw) << "draw";
  EXPECT_EQ(s.getEnableGangDraw(), f.gangDraw) << "gang draw";
  EXPECT_EQ(s.getEnableChow(), f.chow) << "chow";
  EXPECT_EQ(s.getEnablePeng(), f.peng) << "peng";
  EXPECT_EQ(s.getEnableGang(), f.gang) << "gang";
  EXPECT_EQ(s.getEnableTing(), f.ting) << "ting";
  EXPECT_EQ(s.getEnableDouble(), f.dbl) << "double";
  EXPECT_EQ(s.getEnableWin(), f.win) << "win";
}

// The left uid settles whose turn follows a discard. The discards here come from uid 1, so a seat
// with 1 on its left is the next one and may draw or chow, while a seat with 3 there can only
// peng, gang or win.
SeatPlayerCardsDataPtr seatAfter(int leftUid, const Table& table) {
  auto s = seat(table);
  s->setLeftUid(leftUid);
  return s;
}

// Neighbouring ids are not always neighbouring tiles: 9 and 10 touch in number but belong to
// characters and bamboo, so 9 with 10 and 11 gives no chow. Honours form none either, although 28,
// 29 and 30 are consecutive.
TEST(SeatClaimTests, ChowsOnATileStayInsideOneSuit) {
  struct Case {
    const char* what;
    std::vector<int> hand;
    int claimed;
    std::vector<std::vector<int>> chows;  // each chow's tiles, the claimed one first
  };
  const Case cases[] = {
      {"5 of characters with 3, 4, 6, 7", {3, 4, 6, 7, 30}, 5, {{5, 3, 4}, {5, 4, 6}, {5, 6, 7}}},
      {"9 of characters with 1 and 2 of bamboo", {10, 11, 30, 31}, 9, {}},
      {"1 of bamboo with 8 and 9 of characters", {8, 9, 30, 31}, 10, {}},
      {"3 of dots with 1, 2 and 4", {19, 20, 22, 30}, 21, {{21, 19, 20}, {21, 20, 22}}},
      {"an honour", {28, 28, 29, 30}, 29, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = seat(Table{{"uid", 2}, {"handList", c.hand}});
    auto chows = s->getChowArr(CardData::create(c.claimed));
    // A seat in control gets a list even when it is empty; the missing value is kept for
    // auto-play, checked at the end of this test.
    ASSERT_TRUE(chows.has_value());
    std::vector<std::vector<int>> tiles;
    std::vector<int> middles, expectMiddles;
    for (const auto& chow : *chows) {
      tiles.push_back(chow->getCards());
      middles.push_back(chow->getCardData()->getId());
    }
    // A chow is identified by its middle tile, not by the claimed one. Three consecutive ids
    // average to the middle: {5, 3, 4} sums to 12 and gives 4, {5, 6, 7} sums to 18 and gives 6.
    for (const auto& chow : c.chows) expectMiddles.push_back((chow[0] + chow[1] + chow[2]) / 3);
    EXPECT_EQ(tiles, c.chows);
    EXPECT_EQ(middles, expectMiddles);
  }
  // The same 5 gave three chows to a seat in control with these tiles; on auto-play the seat is
  // offered no claim at all.
  auto onAutoPlay = seat(Table{{"uid", 2}, {"host", true}, {"handList", ids("3w 4w 6w 7w")}});
  EXPECT_FALSE(onAutoPlay->getChowArr(CardData::create(5)).has_value());
  EXPECT_FALSE(onAutoPlay->getPeng(CardData::create(3)));
}

TEST(SeatClaimTests, PengGangAndWaits) {
  // One hand covers each kind of gang: three 5w for a gang on a discard, four 9w for a concealed
  // one, and a melded peng of 14 that a fourth 14 extends. The single 2t (20) is too little for a
  // peng.
  auto s = seat(Table{{"uid", 2}, {"handList", ids("5w 5w 5w 9w 9w 9w 9w 2t W")},
                      {"pairList", {{{"action", 7}, {"cards", {14}}}}}});
  EXPECT_TRUE(s->getPeng(CardData::create(5)));
  EXPECT_FALSE(s->getPeng(CardData::create(20)));
  EXPECT_TRUE(s->getChowGang(CardData::create(5)));
  EXPECT_FALSE(s->getChowGang(CardData::create(9 - 8)));
  EXPECT_TRUE(s->getMingGang(CardData::create(14)));
  auto concealed = s->getAnGangArr();
  ASSERT_TRUE(concealed.has_value());
  ASSERT_EQ(concealed->size(), 1u);
  EXPECT_EQ(concealed->front()->getAction(), MjPairType::kAnGang);
  // The four 9w are left out here although getAnGangArr just reported them: without a drawn tile
  // the seat is answering a discard, so only the gang on the 5 counts.
  auto gangs = s->getGangArr(CardData::create(5));
  ASSERT_TRUE(gangs.has_value());
  EXPECT_EQ(gangs->size(), 1u) << "no drawn tile: the gang on the discard";
  EXPECT_EQ(gangs->front()->getAction(), MjPairType::kChowGang);

  auto waiting = seat(Table{{"uid", 2}, {"handList", kWaitingHand}});
  EXPECT_EQ(ids(waiting->getEnableWinCardDataArr()), (std::vector<int>{10, 13}));
  EXPECT_TRUE(waiting->getCanWin(CardData::create(13), A::kDiscard));
  EXPECT_FALSE(waiting->getCanWin(CardData::create(14), A::kDiscard));
  EXPECT_FALSE(waiting->getCanWin(nullptr, A::kDiscard)) << "no tile at all";
  EXPECT_TRUE(waiting->getTingDict().empty()) << "13 tiles have no ting discards";
}

// One discard of 5 by uid 1 is shown to seats that differ in position, hand and state. The draw
// flag alone brings no button, not even a pass; a pass appears only next to a real choice. The
// gang button is kAnGang whatever kind of gang is possible. The auto-play seat could also chow
// with 3 and 4 or peng with its two 5s, yet only draw and win are flagged, and no button is shown.
TEST(SeatEnableFlags, PlainDiscardOffersTheNextSeat) {
  const auto discard = act(Table{{"uid", 1}, {"action", A::kDiscard}, {"cards", {5}}, {"nextUids", {2, 3, 4}}});
  struct Case {
    const char* what;
    int leftUid;
    Table seat;
    Flags flags;
    std::vector<int> buttons;
    bool mayAnswer;
  };
  const Case cases[] = {
      {"the next seat with a chow", 1, {{"uid", 2}, {"handList", ids("3w 4w W N")}},
       {false, true, false, true, false, false, false, false, false}, {A::kChow, A::kPass}, true},
      {"the next seat with nothing to claim", 1, {{"uid", 2}, {"handList", ids("W N")}},
       {false, true, false, false, false, false, false, false, false}, {}, true},
      {"another seat with the same chow", 3, {{"uid", 2}, {"handList", ids("3w 4w W N")}},
       {false, false, false, false, false, false, false, false, false}, {}, false},
      {"another seat with a peng and a gang", 3, {{"uid", 2}, {"handList", ids("5w 5w 5w N")}},
       {false, false, false, false, true, true, false, false, false}, {A::kPeng, A::kAnGang, A::kPass}, true},
      {"another seat waiting on the tile", 3, {{"uid", 2}, {"handList", ids("1w 2w 3w 4w 6w 7w 8w 9w 1s 1s 2s 3s 4s")}},
       {false, false, false, false, false, false, false, false, true}, {A::kDrawWin, A::kPass}, true},
      {"the next seat on auto-play waiting on the tile", 1,
       {{"uid", 2}, {"host", true}, {"handList", ids("3w 4w 5w 5w 9w 9w 9w 2t 2t 2t E E E")}},
       {false, true, false, false, false, false, false, false, true}, {}, true},
      {"a seat that gave up", 1, {{"uid", 2}, {"chargeStatus", 2}, {"handList", ids("3w 4w")}},
       {false, false, false, false, false, false, false, false, false}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = seatAfter(c.leftUid, c.seat);
    s->didAction(discard.get(), false);
    expectFlags(*s, c.flags);
    EXPECT_EQ(s->getEnableActionArr(), c.buttons);
    // With no claim given, the next seat may answer even when it has nothing to claim, whereas
    // another seat needs a peng, gang or win. The answer is not read off the flags: the seat that
    // gave up has none set and still gets true.
    EXPECT_EQ(s->isEnableShang(1, A::kDiscard, discard->getFirstCard(), std::nullopt), c.mayAnswer);
  }
}

TEST(SeatEnableFlags, RequestInFlightHidesTheButtons) {
  auto s = seatAfter(1, Table{{"uid", 2}, {"handList", ids("3w 4w 5w 5w W N F")}});
  auto discard = act(Table{{"uid", 1}, {"action", A::kDiscard}, {"cards", {5}}, {"nextUids", {2}}});
  s->didAction(discard.get(), false);
  EXPECT_EQ(s->getEnableActionArr(), (std::vector<int>{A::kChow, A::kPeng, A::kPass}));
  auto peng = act(Table{{"uid", 2}, {"action", A::kPeng}, {"cards", {5}}, {"fromUid", 1}});
  // The number 7 marks a request as pending. It only hides the buttons, so a failed request can
  // bring them back without working out the flags again.
  s->willAction(peng.get(), 7);
  EXPECT_TRUE(s->getEnableChow() && s->getEnablePeng()) << "the flags stay set";
  EXPECT_TRUE(s->getEnableActionArr().empty());
  s->actionFailed(peng.get());
  EXPECT_EQ(s->getEnableActionArr().size(), 3u);
  // The request is made pending again because the failure above cleared it; otherwise the check
  // for 0 would prove nothing about didAction.
  s->willAction(peng.get(), 7);
  s->didAction(discard.get(), false);
  EXPECT_EQ(s->getWillActionNumber(), 0) << "a recomputation forgets the request";
}

// Ten tiles in hand and one melded peng make a full hand waiting on 1s (10) for its pair. After
// ting the seat may discard only the tile it drew, so the discard goes by itself unless a choice
// remains: drawing 20 offers the gang, 10 the win, and 5 leaves nothing to decide.
TEST(SeatEnableFlags, DrawsByASeatThatDeclaredTing) {
  struct Case {
    int drawn;
    Flags flags;
  };
  const Case cases[] = {
      {20, {true, false, false, false, false, true, false, false, false}},  // matches its peng
      {10, {true, false, false, false, false, false, false, false, true}},  // its wait
      {5, {true, false, false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    auto s = seat(Table{{"uid", 2}, {"ting", true}, {"handList", ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1s")},
                        {"pairList", {{{"action", 7}, {"cards", {20}}}}}});
    auto draw = act(Table{{"uid", 2}, {"action", A::kDraw}, {"cards", {c.drawn}}});
    ASSERT_TRUE(applyToAll({s}, *draw, nullptr));
    expectFlags(*s, c.flags);
    EXPECT_TRUE(s->getOnlyEnableDiscardDrawCard());
    EXPECT_EQ(s->getNeedAutoDiscard(), !s->getEnableGang() && !s->getEnableWin());
  }
}

// A family that offers doubling with every win, within the seat's cap.
class DoublingSeat : public SeatPlayerCardsData {
 public:
  // With the request open throughout, only the cap and the doubles already taken decide the cases
  // below.
  bool getEnableRequestDouble() const override { return true; }
};

TEST(SeatEnableFlags, DoublingWithinTheCap) {
  struct Case {
    int maxDouble, taken;
    bool offered;
  };
  // A cap of 0 rules doubling out and -1 sets no limit, so five taken still leave one on offer. A
  // cap of 3 allows another after two, but not after three.
  for (const Case& c : {Case{0, 0, false}, Case{-1, 5, true}, Case{3, 0, true}, Case{3, 2, true}, Case{3, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.maxDouble) + "/" + std::to_string(c.taken));
    const auto checked = pf::TableReader::build<DoublingSeat>(
        Table{{"uid", 2}, {"handList", kWaitingHand}, {"maxDouble", c.maxDouble}, {"double", c.taken}}, "DoublingSeat");
    auto s = checked.valueOr(nullptr);
    ASSERT_NE(s, nullptr) << checked.error();
    // The status has to be set before the draw, since a seat that is not playing gets no flags.
    s->setSeatStatus(kSeatPlaying);
    auto draw = act(Table{{"uid", 2}, {"action", A::kDraw}, {"cards", {13}}});
    ASSERT_TRUE(applyToAll({s}, *draw, nullptr));
    EXPECT_TRUE(s->getEnableWin());
    EXPECT_EQ(s->getEnableDouble(), c.offered);
  }
}

TEST(SeatEnableFlags, OpeningTurnAndWinsThatPlayOn) {
  // The waiting hand plus the 13 it waits on is a complete hand of fourteen, so the banker can
  // win, declare ting or discard on the opening turn. Discarding has a flag but no button.
  std::vector<int> fourteen = kWaitingHand;
  fourteen.push_back(13);
  auto banker = seat(Table{{"uid", 7}, {"handList", fourteen}});
  auto start = act(Table{{"uid", 7}, {"action", A::kGameStart}, {"cards", {13}}});
  banker->didAction(start.get(), false);
  EXPECT_TRUE(banker->getIsStart());
  expectFlags(*banker, {true, false, false, false, false, false, true, false, true});
  EXPECT_EQ(banker->getEnableActionArr(), (std::vector<int>{A::kTing, A::kDrawWin, A::kPass}));

  // Play goes on after this win. The two seats hold the same tiles and differ only in uid, so the
  // draw falls to 3, the first of nextUids.
  auto won = act(Table{{"uid", 7}, {"action", A::kDrawWin}, {"nextUids", {3, 4}}, {"hu", {{"uid", 7}}}});
  auto first = seat(Table{{"uid", 3}, {"handList", ids("1w 2w")}});
  auto second = seat(Table{{"uid", 4}, {"handList", ids("1w 2w")}});
  first->didAction(won.get(), false);
  second->didAction(won.get(), false);
  expectFlags(*first, {false, true, false, false, false, false, false, false, false});
  expectFlags(*second, {false, false, false, false, false, false, false, false, false});
  EXPECT_FALSE(first->getIsStart());

  auto notPlaying = seat(Table{{"uid", 7}, {"handList", fourteen}});
  notPlaying->setSeatStatus(kSeatLack);
  notPlaying->didAction(start.get(), false);
  EXPECT_FALSE(notPlaying->getEnableDiscard()) << "no flags outside play";
}

// In control, a seat may add any held tile to its peng, so drawing a 5 still leaves gangs with the
// 20 and 22 in hand. On auto-play only the drawn tile counts: 20 gives a gang, 5 none.
TEST(SeatEnableFlags, AddedGangsOnOwnTurnAndRobbingThem) {
  struct Case {
    const char* what;
    bool host;
    int drawn;
    bool gang;
  };
  // The hand holds a 20 (its peng's tile) and a 22 (the other peng's tile).
  for (const Case& c : {Case{"in control, any peng", false, 5, true}, Case{"on auto-play, the drawn tile", true, 20, true},
                        Case{"on auto-play, another tile", true, 5, false}}) {
    SCOPED_TRACE(c.what);
    auto s = seat(Table{{"uid", 2}, {"host", c.host}, {"handList", ids("1w 2w 3w 5s 5s 2t 4t")},
                        {"pairList", {{{"action", 7}, {"cards", {20}}}, {{"action", 7}, {"cards", {22}}}}}});
    auto draw = act(Table{{"uid", 2}, {"action", A::kDraw}, {"cards", {c.drawn}}});
    ASSERT_TRUE(applyToAll({s}, *draw, nullptr));
    auto gangs = s->getMingGangArr();
    ASSERT_TRUE(gangs.has_value());
    EXPECT_EQ(!gangs->empty(), c.gang);
    EXPECT_EQ(s->getEnableGang(), c.gang && !c.host) << "auto-play is offered no gang";
  }
  // A gang made by adding to a peng can be robbed by a seat waiting on that tile. Winning is the
  // sole answer, so no draw, peng or gang is flagged, and a seat that has given up loses it.
  auto robber = seatAfter(3, Table{{"uid", 2}, {"handList", kWaitingHand}});
  auto added = act(Table{{"uid", 1}, {"action", A::kMingGang}, {"cards", {13}}, {"nextUids", {2}}});
  robber->didAction(added.get(), false);
  expectFlags(*robber, {false, false, false, false, false, false, false, false, true});
  EXPECT_TRUE(robber->isEnableWin(1, CardData::create(13), A::kMingGang));
  robber->setChargeStatus(ChargeStatus::kGiveUp);
  EXPECT_FALSE(robber->isEnableWin(1, CardData::create(13), A::kMingGang));
}

// The answer must outrank the claim passed in: a pair of 5s beats a draw but not another peng,
// while a winning tile beats a peng. After a pass nothing counts, even three 5s.
TEST(SeatEnableFlags, WhoMayAnswerAClaim) {
  struct Case {
    const char* what;
    std::optional<int> claim;
    std::vector<int> hand;
    bool expect;
  };
  const Case cases[] = {
      {"draw claim, peng held", A::kDraw, {5, 5}, true},
      {"chow claim, nothing", A::kChow, {30, 31}, false},
      {"peng claim, peng held only", A::kPeng, {5, 5}, false},
      {"peng claim, winning tile", A::kPeng, ids("1w 2w 3w 4w 6w 7w 8w 9w 1s 1s 2s 3s 4s"), true},
      {"a pass", A::kPass, {5, 5, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = seatAfter(1, Table{{"uid", 2}, {"handList", c.hand}});
    EXPECT_EQ(s->isEnableShang(1, A::kDiscard, CardData::create(5), c.claim), c.expect);
  }
}

}  // namespace
}  // namespace mj
