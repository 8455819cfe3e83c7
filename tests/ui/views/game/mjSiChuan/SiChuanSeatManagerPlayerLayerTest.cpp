// The Sichuan overlay at a blood-battle table: void-suit marks and their flights, the choosing,
// topping-up and give-up marks, and the Sichuan win and kong effects.
#include "ui/views/game/mjSiChuan/SiChuanSeatManagerPlayerLayer.h"

#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "table/seat/SeatActionData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "ui/views/game/table/SeatChargeStatusNode.h"
#include "ui/views/game/mjSiChuan/SeatGiveUpFlagNode.h"
#include "ui/views/game/mjSiChuan/SeatLackNode.h"
#include "ui/views/game/table/SeatLackingNode.h"
#include "ui/views/game/mjSiChuan/SiChuanGuaFengAnim.h"
#include "ui/views/game/mjSiChuan/SiChuanTableFixture.h"
#include "ui/views/game/mjSiChuan/SiChuanXiaYuAnim.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

namespace A = MjAction;

// Every test here starts on a dealt four-seat table that is still in the void-suit choice. The
// helpers read the overlay through its public getters, so a test changes the round's data,
// reloads, and then asks what a given direction shows.
class SiChuanSeatManagerPlayerLayerTest : public SiChuanTableFixture {
 protected:
  // The base set-up comes first because it opens and deals the table; only then is there a running
  // round whose robots can be stopped.
  void SetUp() override {
    SiChuanTableFixture::SetUp();
    sendMsg(EVENT_STOP_GAMEAI);  // the robots wait; the test sets the round
  }
  // Hands the current round straight to the overlay. Changes made on seat() stay invisible until
  // this runs, which lets a test place several changes before one redraw.
  static void reload() { overlay().resetSeatData(seat(), false); }
  // An empty result means that the mark beside that head shows no suit. It is not the same as the
  // suit held in the round, which the tests read through handAt().
  static std::optional<int> markAt(int direction) { return overlay().getLackNode(direction)->getLack(); }
  static bool flyingAt(int direction) { return overlay().getLackFlyAnimateNode(direction)->getIsPlaying(); }
  static bool choosingAt(int direction) { return overlay().getLackingNode(direction)->getIsShow(); }
  static SeatActionDataPtr action(const pf::Table& table) { return SeatActionData::create(table); }
  // Counts the effects of one type among the children of the centre node. The cast gives null for
  // a child of another type, so the comparison adds 0 or 1, and effects that have removed
  // themselves are no longer counted.
  template <class Effect>
  static int effectsOf() {
    int count = 0;
    for (const auto& child : overlay().getCenterActionAnimateNode()->getChildren()) {
      count += std::dynamic_pointer_cast<Effect>(child) != nullptr;
    }
    return count;
  }
};

TEST_F(SiChuanSeatManagerPlayerLayerTest, ATwoPlayerOverlayHasOnlyTheBottomAndTopMarks) {
  auto bottom = pf::Node::create(), middle = pf::Node::create(), top = pf::Node::create();
  auto two = SeatManagerPlayerLayer::createFor<SiChuanSeatManagerPlayerLayer>({2, true, bottom, middle, top});
  const std::vector<int> both{kBottomIndex, kTopIndex};
  // Lists the keys in the map's own iteration order. The vector comparisons therefore check the
  // order as well as the members, and an extra right or left entry fails them.
  auto keys = [](const auto& map) {
    std::vector<int> out;
    for (const auto& [direction, node] : map) out.push_back(direction);
    return out;
  };
  EXPECT_EQ(keys(two->getLackNodeMap()), both);
  EXPECT_EQ(keys(two->getLackingNodeMap()), both);
  EXPECT_EQ(keys(two->getLackFlyAnimateNodeMap()), both);
  two->resetGameRoomData(single().getGameRoomData(), false);
  // The right and left hands of this round have no node on the two-seat layer. A reset that made
  // nodes on demand for them would show up as extra keys below.
  two->resetSeatData(seat(), false);  // four seats in the round, two places on this table
  EXPECT_EQ(keys(two->getLackNodeMap()), both) << "a reset touches only the table's own places";
}

// Builds a fresh layer for each table size, because the head boxes and marks must agree for two
// seats as well as for four.
TEST_F(SiChuanSeatManagerPlayerLayerTest, EveryVoidSuitMarkSitsOnItsHead) {
  struct Table {
    int seats;
    std::vector<int> directions;
  };
  const Table tables[] = {{2, {kBottomIndex, kTopIndex}},
                          {4, {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}}};
  for (const auto& table : tables) {
    auto bottom = pf::Node::create(), middle = pf::Node::create(), top = pf::Node::create();
    auto layer = SeatManagerPlayerLayer::createFor<SiChuanSeatManagerPlayerLayer>(
        {table.seats, true, bottom, middle, top});
    for (int direction : table.directions) {
      const auto head = SeatManagerPlayerLayer::getHeadNodeRect(direction);
      // Two opposite corners of the head box and the middle of the mark are all converted to world
      // space, so they can be compared although they start in different local spaces.
      const pf::Vec2 low = layer->convertToWorldSpace(pf::Vec2(head.x, head.y));
      const pf::Vec2 high = layer->convertToWorldSpace(pf::Vec2(head.x + head.width, head.y + head.height));
      const auto mark = layer->getLackNode(direction);
      const pf::Size size = mark->getContentSize();
      // Half the content size is the middle of the mark in the mark's own space; the conversion
      // then adds where the mark has been placed.
      const pf::Vec2 centre = mark->convertToWorldSpace(pf::Vec2(size.width / 2, size.height / 2));
      SCOPED_TRACE(testing::Message() << table.seats << " seats, direction " << direction << ", mark at "
                                      << centre.x << "," << centre.y);
      EXPECT_TRUE(centre.x >= low.x && centre.x <= high.x && centre.y >= low.y && centre.y <= high.y)
          << "head box " << low.x << "," << low.y << " to " << high.x << "," << high.y;
    }
  }
}

TEST_F(SiChuanSeatManagerPlayerLayerTest, OthersChoicesStayHiddenUntilPlayThenAllFlyIn) {
  ASSERT_EQ(seat()->getStatus(), kSeatLack);
  // This writes the choice into the round only. The status is still kSeatLack, so the reload that
  // follows must keep it hidden and leave the seat shown as choosing.
  seat()->lack(uidAt(kRightIndex), 2);  // from the server during the choice
  reload();
  EXPECT_EQ(markAt(kRightIndex), std::nullopt);
  EXPECT_FALSE(flyingAt(kRightIndex));
  EXPECT_TRUE(choosingAt(kRightIndex)) << "still shown as choosing";
  EXPECT_FALSE(choosingAt(kBottomIndex)) << "the own seat chooses in the picker";

  // The own pick in the picker flies at once, before any reload.
  ASSERT_TRUE(picker());
  // Called directly, as the picker would call it on a choice. No reload follows, so the flight
  // below can only come from this call.
  seatLayer().lackPickerLayerDidSelected(*picker(), 3);
  EXPECT_TRUE(flyingAt(kBottomIndex));
  EXPECT_TRUE(choosingAt(kRightIndex)) << "the others still choose";
  // Long enough for a flight to end: the mark is filled on arrival, so suit 3 can be read only
  // after this step.
  step(0.8f);
  EXPECT_EQ(markAt(kBottomIndex), 3);
  // Robot choices asked for before the robots stopped land within their longest delay.
  step(3);

  // Seats that already have a suit keep it, so the right seat stays on 2. The suits go in before
  // the status changes, and one reload then sees a complete round in play.
  lackAll();
  seat()->setStatus(kSeatPlaying);
  reload();
  for (int direction : {kRightIndex, kTopIndex, kLeftIndex}) {
    EXPECT_TRUE(flyingAt(direction)) << direction;
    EXPECT_EQ(markAt(direction), std::nullopt) << "the mark takes the suit on arrival";
    EXPECT_FALSE(choosingAt(direction));
  }
  EXPECT_FALSE(flyingAt(kBottomIndex)) << "a mark already shown does not fly again";
  // No time passes between the two reloads, so a flight queued a second time would still be
  // running after the 0.8 s below and would fail the last check.
  reload();  // a second reload during the flight
  step(0.8f);
  for (int direction : {kRightIndex, kTopIndex, kLeftIndex}) {
    // The expected suit is read from the round and not written as a number, because a robot's own
    // choice may have landed before lackAll() filled the gaps.
    EXPECT_EQ(markAt(direction), handAt(direction)->getLack()) << direction;
    EXPECT_FALSE(flyingAt(direction)) << "one flight only";
  }
}

TEST_F(SiChuanSeatManagerPlayerLayerTest, APauseHidesTheChoosingWordsButNotTheMarks) {
  // The own suit goes in through the round's data this time, without the picker, so here it is the
  // reload that starts the flight.
  seat()->lack(seatLayer().getSelfUid(), 2);
  reload();
  step(0.8f);
  ASSERT_EQ(markAt(kBottomIndex), 2);
  overlay().setIsPause(true);
  reload();
  for (int direction : overlay().getDirectionList()) EXPECT_FALSE(choosingAt(direction)) << direction;
  EXPECT_EQ(markAt(kBottomIndex), 2);
  overlay().setIsPause(false);
  reload();
  // The round is still in the choosing phase, so the words return after the pause. As the test
  // above shows, they stay up even for a seat whose suit is already in the round.
  EXPECT_TRUE(choosingAt(kTopIndex));
}

TEST_F(SiChuanSeatManagerPlayerLayerTest, ToppingUpShowsWhilePlayingAndTheGiveUpFlagStaysUntilTheNextDeal) {
  lackAll();
  const auto right = handAt(kRightIndex), left = handAt(kLeftIndex);
  right->setChargeStatus(ChargeStatus::kCharge);
  left->setChargeStatus(ChargeStatus::kGiveUp);
  struct Case {
    int status;
    bool toppingUp;
  };
  // The playing status comes first, so the topping-up mark is really up before the next two
  // statuses have to take it down again.
  for (const Case c : {Case{kSeatPlaying, true}, Case{kSeatLack, false}, Case{kSeatEnd, false}}) {
    SCOPED_TRACE(c.status);
    seat()->setStatus(c.status);
    reload();
    EXPECT_EQ(overlay().getChargeStatusNode(kRightIndex)->getIsShow(), c.toppingUp);
    EXPECT_TRUE(overlay().getGiveUpFlagNode(kLeftIndex)->isVisible()) << "in every status";
    EXPECT_FALSE(overlay().getGiveUpFlagNode(kRightIndex)->isVisible());
  }
  // The flag goes as soon as dealing is switched on, with no reload in between.
  overlay().setIsDealing(true);
  EXPECT_FALSE(overlay().getGiveUpFlagNode(kLeftIndex)->isVisible()) << "the next deal hides it";
  // The left seat still has kGiveUp in this round, so a reset that was carried out here would
  // bring the flag back.
  overlay().resetSeatData(seat(), false);
  EXPECT_FALSE(overlay().getGiveUpFlagNode(kLeftIndex)->isVisible()) << "no reset while dealing";
  // Dealing is switched off first, otherwise the reset with a null round would be ignored like the
  // one just above.
  overlay().setIsDealing(false);
  overlay().resetSeatData(nullptr, false);
  EXPECT_FALSE(overlay().getGiveUpFlagNode(kLeftIndex)->isVisible()) << "a cleared round shows none";
  EXPECT_EQ(markAt(kRightIndex), std::nullopt);
}

TEST_F(SiChuanSeatManagerPlayerLayerTest, EveryWinFlashesTheWinnersTileAndAKongsReplacementWinSendsNothing) {
  lackAll();
  seat()->setStatus(kSeatPlaying);
  const int right = uidAt(kRightIndex), top = uidAt(kTopIndex), left = uidAt(kLeftIndex);
  // One win to be shown. The field flashes tells whether the winner's tile event is expected on
  // the bus.
  struct Case {
    const char* name;
    int kind;
    int winner;
    bool flashes;
  };
  const Case cases[] = {
      {"on a discard", A::kChowWin, right, true},   {"self-drawn", A::kDrawWin, left, true},
      {"robbing a kong", A::kQiangGangWin, right, true}, {"on a discard after a kong", A::kDiscardGangWin, left, true},
      {"on a kong's replacement", A::kGangDrawWin, right, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new log for each case, so the counts start at zero and events[0] belongs to the case being
    // run.
    BusLog log({"show_hupai_anim", "show_fangpao_anim"});
    // The winner is named only inside huList, while fromUid is the top seat in every case. The
    // direction check below therefore fails if the event is aimed at fromUid instead of the
    // winner.
    overlay().showAction(seat(), action({{"action", c.kind}, {"cards", {9}}, {"fromUid", top},
                                         {"huList", {{{"uid", c.winner}, {"action", c.kind}}}}}));
    EXPECT_EQ(log.count("show_fangpao_anim"), 0);
    // This has to be an ASSERT: the lines below read events[0], which does not exist when nothing
    // was sent.
    ASSERT_EQ(log.count("show_hupai_anim"), c.flashes ? 1 : 0);
    if (!c.flashes) continue;
    EXPECT_EQ(log.events[0].second["isSiChuanGame"], true);
    EXPECT_EQ(log.events[0].second["targetDir"], seat()->getDirectionWithUid(c.winner).value());
  }
}

// Wind is expected for kMingGang and rain for kAnGang. No time passes between the two calls, so
// both effects and both events can be checked in one run.
TEST_F(SiChuanSeatManagerPlayerLayerTest, KongsPlayWindOrRainAndAnAddedKongNamesItsTile) {
  const int top = uidAt(kTopIndex);
  BusLog log({"show_shangpai_anim"});
  overlay().showAction(seat(), action({{"uid", top}, {"action", A::kMingGang}, {"cards", {7, 7, 7, 7}}}));
  EXPECT_EQ(effectsOf<SiChuanGuaFengAnim>(), 1);
  overlay().showAction(seat(), action({{"uid", top}, {"action", A::kAnGang}, {"cards", {8, 8, 8, 8}}}));
  EXPECT_EQ(effectsOf<SiChuanXiaYuAnim>(), 1);
  ASSERT_EQ(log.count("show_shangpai_anim"), 2);
  // The first event carries the kong's tile, 7. The second leaves the field out altogether, so
  // listeners have to test for it before reading it.
  EXPECT_EQ(log.events[0].second["card"], 7) << "the meld holding the added tile flashes";
  EXPECT_EQ(log.events[0].second["targetDir"], kTopIndex);
  EXPECT_FALSE(log.events[1].second.contains("card"));
  // Ten seconds is far beyond both timelines. The count that follows covers all children of the
  // centre node, so a leftover of another type would be noticed too.
  step(10);
  EXPECT_EQ(overlay().getCenterActionAnimateNode()->getChildrenCount(), 0u) << "effects remove themselves";
}

}  // namespace
}  // namespace mj::tabletest
