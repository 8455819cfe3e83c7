// The blood-battle seat layer: the void-suit picker through the choosing phase, the blood-battle
// moment with its burning heads, the turn timer after a void-suit push, the panel's unit, and a
// whole round with robots from the void-suit choice to its settlement.
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSeatLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "services/configs/EventConfig.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatWaitWinData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "table/seat/mjSiChuan/XueZhanDaoDiSeatData.h"
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/GameHeadNode.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/views/game/table/SeatCenterNode.h"
#include "ui/views/game/mjSiChuan/SeatLackNode.h"
#include "ui/views/game/mjSiChuan/SeatRealTimeSettleAnimateNode.h"
#include "ui/views/game/mjSiChuan/SeatWinEndFlagNode.h"
#include "ui/views/game/mjSiChuan/SiChuanTableFixture.h"
#include "ui/views/game/mjSiChuan/SiChuanXueZhanDaoDiAnim.h"
#include "ui/views/game/table/TableFixture.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeSeatLayer.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeTingGroupNode.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiTingGroupNode.h"
#include "platform/render/Label.h"
#include "support/HandNotation.h"
#include "support/Screenshot.h"

namespace mj::tabletest {
namespace {

// The helpers look at the blood-battle moment from three sides: the effect in the middle of the
// table, the directions announced on the bus, and the flames actually drawn on the heads. The
// round test at the end compares the last two with each other.
class XueZhanDaoDiSeatLayerTest : public SiChuanTableFixture {
 protected:
  // Counts the effects still attached to the centre node. An earlier one may still be playing, so
  // the tests compare the number before and after and do not expect a fixed value.
  static int xueZhanEffects() {
    int count = 0;
    for (const auto& child : overlay().getCenterActionAnimateNode()->getChildren()) {
      count += std::dynamic_pointer_cast<SiChuanXueZhanDaoDiAnim>(child) != nullptr;
    }
    return count;
  }
  // The directions of the last "show_head_fire_effect", empty when none was sent.
  static std::set<int> burning(const BusLog& log) {
    std::set<int> out;
    for (const auto& [name, data] : log.events) {
      if (name != "show_head_fire_effect") continue;
      // Cleared for each matching event, so a later announcement replaces an earlier one and is
      // not merged with it. An event that names no direction also ends in an empty set.
      out.clear();
      for (const auto& direction : data["directions"]) out.insert(direction.get<int>());
    }
    return out;
  }
  // The directions whose heads carry a flame, from the shipped flame atlas.
  static std::set<int> flaming() {
    std::set<int> out;
    for (int direction : overlay().getDirectionList()) {
      // A head counts as burning when it has a fire sprite, whatever was sent on the bus.
      if (root().getUiLayer()->getPlayerLayer()->getHeadNode(direction)->getFireSprite()) out.insert(direction);
    }
    return out;
  }
  // The layer's own reload, without waiting for the coalescing frame.
  static void reload() { seatLayer().immediateReloadData(false); }
  template <class Dialog>
  static std::shared_ptr<Dialog> openDialog() {
    // Returns the first open dialog that is of the requested type or derived from it, and null
    // when there is none, so the loops below can poll it after every step.
    for (const auto& alert : alerts().getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<Dialog>(alert)) return found;
    }
    return nullptr;
  }
};

TEST_F(XueZhanDaoDiSeatLayerTest, TheTablesGetTheirOwnLayersOverlaysAndUnits) {
  EXPECT_EQ(seatLayer().getGameType(), kSiChuanXueZhanGame);
  EXPECT_EQ(overlay().getGameType(), kSiChuanXueZhanGame);
  EXPECT_NE(std::dynamic_pointer_cast<XueZhanDaoDiTingGroupNode>(seatLayer().getTingGroupNode()), nullptr);
  EXPECT_EQ(XueLiuChengHeTingGroupNode().getPointUnit(), "倍");
  // Where the panel shows points they read in multiples.
  auto& panel = *seatLayer().getTingGroupNode();
  // The second number, 4, is the one expected on the panel, with the unit 倍 after it.
  panel.showGroup({std::make_shared<SeatWaitWinData>(5, 4, 2)}, true, false);
  bool found = false;
  // The search calls itself for every child, which is why it is a named std::function and not a
  // plain auto lambda. It keeps walking after a hit, and found only ever changes to true.
  std::function<void(const pf::Node&)> visit = [&](const pf::Node& node) {
    if (const auto* label = dynamic_cast<const pf::Label*>(&node)) found |= label->getString() == "4倍";
    for (const auto& child : node.getChildren()) visit(*child);
  };
  visit(panel);
  EXPECT_TRUE(found) << "winning tiles read 4倍";
}

TEST_F(XueZhanDaoDiSeatLayerTest, ReloadsReopenThePickerUntilTheOwnChoiceAndAPauseClosesIt) {
  sendMsg(EVENT_STOP_GAMEAI);
  ASSERT_TRUE(picker());
  // Closes the picker without making a choice. The own suit is still missing from the round, which
  // is the condition under which a reload has to open it again.
  seatLayer().hideLackingLayer();
  step(0.5f);
  ASSERT_FALSE(picker());
  reload();
  // There is no step between the reload and this check, so the picker must be opened within the
  // reload itself. Closing is given half a second in each case.
  EXPECT_TRUE(picker()) << "the choice is still to make";

  single().setIsPause(true);
  reload();
  step(0.5f);
  EXPECT_FALSE(picker()) << "a pause closes it";
  single().setIsPause(false);
  reload();
  ASSERT_TRUE(picker()) << "back after the pause";

  // The suit is written straight into the round, past the picker, so nothing but the reload can be
  // what closes it.
  seat()->lack(seatLayer().getSelfUid(), 2);
  reload();
  step(0.5f);
  EXPECT_FALSE(picker()) << "the first reload after the choice closes it";
}

TEST_F(XueZhanDaoDiSeatLayerTest, AWatcherNeverGetsThePicker) {
  sendMsg(EVENT_STOP_GAMEAI);
  seatLayer().hideLackingLayer();
  step(0.5f);
  ASSERT_FALSE(picker());
  // A watcher's round is a seat table whose players do not hold the own uid.
  const int self = seatLayer().getSelfUid();
  // The watched round is made from a copy of the real one in table form, so it keeps the status
  // and the other three hands, and only the own seat is taken out.
  pf::Table table = seat()->toTable();
  // The uid has to go from both lists, because the players and their cards are stored separately.
  for (const char* key : {"players", "playerCards"}) {
    pf::Table kept = pf::Table::array();
    for (const auto& entry : table[key]) {
      if (entry["uid"] != self) kept.push_back(entry);
    }
    table[key] = kept;
  }
  const auto watched = SeatData::create<XueZhanDaoDiSeatData>(table);
  ASSERT_TRUE(watched);
  // These checks confirm the premise. In another status, or with the own hand still present, the
  // missing picker would prove nothing about a watcher.
  ASSERT_EQ(watched->getStatus(), kSeatLack);
  ASSERT_EQ(watched->getPlayerCardsDataArr().size(), 3u);
  ASSERT_FALSE(watched->getPlayerCardsDataWithUid(self));
  const auto played = seat();
  single().setSeatData(watched);
  // Two reloads, because the first could leave the picker closed and a later one could still open
  // it.
  for (int reloads = 0; reloads < 2; ++reloads) {
    reload();
    step(0.5f);
    EXPECT_FALSE(picker()) << "reload " << reloads;
  }
  // The played round is put back, so whatever runs after the loop finds a table that has the own
  // seat again.
  single().setSeatData(played);
}

// With top and right finished, bottom and left are the two seats still in play. A seat that is
// topping up has not settled whether it stays in, so the moment has to wait for its answer.
TEST_F(XueZhanDaoDiSeatLayerTest, TheSecondWinnerBurnsTheTwoRemainingHeadsUnlessASeatIsToppingUp) {
  sendMsg(EVENT_STOP_GAMEAI);
  lackAll();
  seat()->setStatus(kSeatPlaying);
  const int right = uidAt(kRightIndex), top = uidAt(kTopIndex);
  struct Case {
    const char* name;
    int toppingUp;  // the direction of a seat still deciding, or -1
    std::set<int> heads;
  };
  const Case cases[] = {
      {"nobody topping up", -1, {kBottomIndex, kLeftIndex}},
      {"a seat topping up", kLeftIndex, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves two winners behind, so every hand is returned to an unfinished state
    // before the next one is set up.
    for (const auto& hand : seat()->getPlayerCardsDataArr()) {
      hand->setDidWinCardDataArr(std::nullopt);
      hand->setChargeStatus(ChargeStatus::kInit);
    }
    winEnd(kTopIndex);
    winEnd(kRightIndex);  // the second winner
    if (c.toppingUp >= 0) handAt(c.toppingUp)->setChargeStatus(ChargeStatus::kCharge);
    // The log is new for each case, which keeps the first case's announcement out of burning().
    BusLog log({"show_head_fire_effect"});
    // No time passes between the cases, so the first case's effect may still hang in the centre
    // node; only the difference counts.
    const int before = xueZhanEffects();
    overlay().showChowWinAction(seat(), nullptr, right, top);
    EXPECT_EQ(burning(log), c.heads);
    EXPECT_EQ(xueZhanEffects() - before, c.heads.empty() ? 0 : 1);
    if (c.toppingUp < 0) continue;
    // The seat tops up; its confirm push sets the moment off.
    handAt(c.toppingUp)->setChargeStatus(ChargeStatus::kInit);
    // The hand's status is set back before the push is sent, so that the push finds no seat
    // deciding any more. With top and right out, bottom and left must now burn.
    sendMsg(EVENT_PUBLISH_CONFIRM_LOSE, pf::Table{{"uid", uidAt(c.toppingUp)}, {"lose", false}});
    EXPECT_EQ(burning(log), (std::set<int>{kBottomIndex, kLeftIndex}));
  }
}

// Two seats have finished before the win is shown, which would be enough for the moment on another
// kind of win. On a kong's replacement the win itself announces nothing, and only the push does.
TEST_F(XueZhanDaoDiSeatLayerTest, AWinOnAKongsReplacementWaitsForAConfirmPush) {
  sendMsg(EVENT_STOP_GAMEAI);
  lackAll();
  seat()->setStatus(kSeatPlaying);
  winEnd(kTopIndex);
  winEnd(kRightIndex);
  BusLog log({"show_head_fire_effect"});
  const int right = uidAt(kRightIndex);
  overlay().showAction(seat(), SeatActionData::create({{"action", MjAction::kGangDrawWin}, {"cards", {9}},
                                                       {"huList", {{{"uid", right}, {"action", MjAction::kGangDrawWin}}}}}));
  EXPECT_TRUE(burning(log).empty());
  // With three in play a seat giving up leaves two.
  seat()->getPlayerCardsDataWithUid(uidAt(kTopIndex))->setChargeStatus(ChargeStatus::kInit);
  seat()->getPlayerCardsDataWithUid(uidAt(kTopIndex))->setDidWinCardDataArr(std::nullopt);
  // The round already says that the seat gave up when the push arrives, so the seats still in play
  // can be counted from it.
  handAt(kLeftIndex)->setChargeStatus(ChargeStatus::kGiveUp);
  sendMsg(EVENT_PUBLISH_CONFIRM_LOSE, pf::Table{{"uid", uidAt(kLeftIndex)}, {"lose", true}});
  EXPECT_EQ(burning(log), (std::set<int>{kBottomIndex, kTopIndex}));
}

TEST_F(XueZhanDaoDiSeatLayerTest, AVoidSuitPushDuringPlayRestartsTheTurnTimer) {
  sendMsg(EVENT_STOP_GAMEAI);
  lackAll();
  seat()->setStatus(kSeatPlaying);
  auto& compass = *seatLayer().getCenterNode();
  // The timer is stopped by hand and checked to be empty; otherwise a time left afterwards could
  // come from the turn that was already running.
  compass.stopTick();
  ASSERT_FALSE(compass.getTimeLeft()) << "no turn is timed";
  BusLog log({EVENT_SHOW_TUTORIAL_TIPS});
  seatLayer().handleOnLack(uidAt(kRightIndex), 2);
  EXPECT_TRUE(compass.getTimeLeft()) << "the timer runs again from the last action";
  int commonTips = 0;
  // An event without a typeId is read as 0 and so is not counted. At least one match is enough,
  // since the tip may be asked for more than once.
  for (const auto& [name, data] : log.events) commonTips += data.value("typeId", 0) == 1;
  EXPECT_GE(commonTips, 1) << "every seat has its suit: the common tip is asked for";
}

TEST_F(XueZhanDaoDiSeatLayerTest, AVoidSuitPushRedrawsTheTableForTheOwnSeatAndHidesOthersChoices) {
  sendMsg(EVENT_STOP_GAMEAI);
  // Lets redraws that are already pending run out, so they are not counted as the result of a push
  // below.
  step(0.5f);
  ASSERT_EQ(seat()->getStatus(), kSeatLack);
  struct Case {
    const char* what;
    int uid;
    bool redraws;
  };
  for (const Case& c : {Case{"another seat's choice stays secret", uidAt(kRightIndex), false},
                        Case{"the own choice", seatLayer().getSelfUid(), true}}) {
    SCOPED_TRACE(c.what);
    // The count is taken for each case, and only an increase matters, not its size.
    const int before = root().getImmediateReloadCount();
    sendMsg(EVENT_PUBLISH_LACK, pf::Table{{"uid", c.uid}, {"lack", 2}});
    // A requested reload waits for a coalescing frame, so the counter can be read only after time
    // has moved on.
    step(0.1f);
    EXPECT_EQ(root().getImmediateReloadCount() > before, c.redraws);
  }
}

namespace {

// Counts the draws of the program-wide source.
class CountingRandom : public pf::Random {
 public:
  using pf::Random::Random;
  // Counts the call and then passes it to the base class, so the numbers drawn for a given seed
  // stay the same as without counting.
  int next(int lo, int hi) override {
    ++draws;
    return pf::Random::next(lo, hi);
  }
  int draws = 0;
};

}  // namespace

TEST_F(XueZhanDaoDiSeatLayerTest, EveryReloadWithThePickerOpenWorksOutTheBestSuitAgain) {
  sendMsg(EVENT_STOP_GAMEAI);
  ASSERT_TRUE(picker());
  auto source = std::make_shared<CountingRandom>(kRoundSeed);
  // Installed after the picker has opened, so what was drawn while dealing and opening it never
  // reaches this counter.
  pf::setRandom(source);
  const auto own = handAt(kBottomIndex);
  // The best suit breaks a tie between bamboo and dots by chance, and has no tie to break for
  // characters 6, bamboo 4, dots 3.
  struct Case {
    const char* hand;
    int draws;
  };
  // The first hand holds 5 characters, 4 bamboo and 4 dots, so the tie costs one draw per reload.
  // The second holds 6, 4 and 3 and needs none. Both have thirteen tiles.
  for (const Case& c : {Case{"1w 2w 3w 4w 5w 1s 2s 3s 4s 1t 2t 3t 4t", 1}, Case{"1w 2w 3w 4w 5w 6w 1s 2s 3s 4s 1t 2t 3t", 0}}) {
    SCOPED_TRACE(c.hand);
    const CardDataArr hand = CardData::createArr(testsupport::ids(c.hand));
    own->setHandCardDataArr(hand);
    own->setDealCardDataArr(hand);
    // The drawn tile is cleared as well, because a fourteenth tile left from the real deal could
    // add to one suit and undo the tie.
    own->setDrawCardData(nullptr);
    // Set to zero just before the reload, so the number checked is that of this single reload.
    source->draws = 0;
    reload();
    EXPECT_EQ(source->draws, c.draws);
    EXPECT_TRUE(picker()) << "the picker stays open";
  }
  // The source is shared by the whole program, so the counting one is taken out again before the
  // test ends.
  pf::setRandom(nullptr);
}

// A whole blood-battle round with robots, the own seat too, from the void-suit choice through the
// queued running settlements to the settlement screen.
TEST_F(XueZhanDaoDiSeatLayerTest, ARoundPlaysFromTheVoidSuitChoiceThroughRunningSettlementsToItsSettlement) {
  ASSERT_EQ(seat()->getStatus(), kSeatLack);
  ASSERT_TRUE(picker());
  BusLog log({EVENT_ON_REAL_TIME_SETTLE, "show_head_fire_effect", "hide_head_fire_effect"});
  // Takes the suit the picker recommends, or suit 1 when it has none, so the own seat makes a
  // choice in either case.
  seatLayer().lackPickerLayerDidSelected(*picker(), picker()->getBestLack().value_or(1));
  EXPECT_TRUE(overlay().getLackFlyAnimateNode(kBottomIndex)->getIsPlaying()) << "the own pick flies at once";
  // Waits for the robots' choices for at most 400 * 0.05 = 20 s of virtual time, so a round stuck
  // in the choice fails at the assertion below and does not hang.
  for (int i = 0; i < 400 && seat()->getStatus() == kSeatLack; ++i) step(0.05f);
  ASSERT_EQ(seat()->getStatus(), kSeatPlaying);
  // The table's redraw and then the marks' flight take frames of their own.
  for (int i = 0; i < 20; ++i) step(0.05f);
  for (int direction : overlay().getDirectionList()) {
    EXPECT_GT(overlay().getLackNode(direction)->getLack().value_or(0), 0) << "every suit is in by its head";
  }
  // Hands the own seat to a robot, so the round can play on without any input.
  gMgr().getSeatManager()->requestHost(kSelfRobotId);
  bool rose = false, sawWinEnd = false, shot = false;
  std::shared_ptr<SeatEndAlertLayerBase> banner;
  // The loop ends when the banner opens, or after 40000 * 0.05 = 2000 s of virtual time. The brief
  // states in between have to be sampled at every step, which is why the flags are collected with
  // |=.
  for (int i = 0; i < 40000 && !banner; ++i) {
    step(0.05f);
    for (int direction : overlay().getDirectionList()) {
      const auto node = std::dynamic_pointer_cast<SeatRealTimeSettleAnimateNode>(
          overlay().getRealTimeSettleAnimateNode(direction));
      rose |= node && node->getRootNode()->isVisible();
    }
    // A win-end flag drops its word when hidden, so having a child means that its word is up.
    for (const auto& [direction, flag] : overlay().getWinEndFlagNodeMap()) sawWinEnd |= flag->getChildrenCount() > 0;
    // Waits until a win-end flag is up and burning heads have been announced, and then runs once.
    // The check that the drawn flames match the announced directions is made only in here.
    if (!shot && sawWinEnd && log.count("show_head_fire_effect") > 0) {
      step(2.5f);  // the win-end word fades in
      testsupport::screenshot("xuezhan_table_win_end_burning_heads");
      shot = true;
      EXPECT_EQ(burning(log).size(), 2u);
      EXPECT_EQ(flaming(), burning(log)) << "the named heads burn";
    }
    banner = openDialog<SeatEndAlertLayerBase>();
  }
  ASSERT_NE(banner, nullptr) << "the round never ended";
  EXPECT_GT(log.count(EVENT_ON_REAL_TIME_SETTLE), 0);
  EXPECT_TRUE(rose) << "a running settlement rose beside a seat";
  EXPECT_TRUE(sawWinEnd);
  // Exactly one, so the fire is put out at the round's end and not once for each seat or
  // settlement.
  EXPECT_EQ(log.count("hide_head_fire_effect"), 1) << "the round's end puts the fire out";
  // Shows that the block inside the loop was reached. Without this, a round that never had burning
  // heads would skip those checks unnoticed.
  EXPECT_TRUE(shot);
  EXPECT_EQ(flaming(), std::set<int>{}) << "no head burns after the round";
  std::shared_ptr<SettleLayer> settle;
  // The settlement does not open together with the banner, so it is polled for up to 20 s more of
  // virtual time.
  for (int i = 0; i < 400 && !settle; ++i) {
    step(0.05f);
    settle = openDialog<SettleLayer>();
  }
  ASSERT_NE(settle, nullptr) << "the settlement follows the queued running settlements";
}

}  // namespace
}  // namespace mj::tabletest
