// The seat layer playing a hand: the deal's end, timeouts, claim taps, auto-play and the ready
// choice, on the real seat driver in single play.
#include <gtest/gtest.h>

#include "table/seat/SeatRoundFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatPairGroupNode.h"
#include "ui/views/game/table/TableFixture.h"
#include "support/Screenshot.h"

namespace mj::tabletest {
namespace {

using namespace test;

// Robots' hands of the fixture deals: runs and a few lone honours, nothing that claims at once.
const std::vector<std::vector<int>> kRobots = {
    ids("1w 2w 3w 1t 2t 3t 1s 2s 3s 7s 8s 9s B"),
    ids("4w 5w 6w 4t 5t 6t 4s 5s 6s 7t 8t 9t B"),
    ids("7w 8w 9w 7t 8t 9t 4s 5s 6s 1w 2w 3w B")};

class GameSeatLayerFlowTest : public TableFixture {
 protected:
  GameSeatLayerBase& seat() { return *root_->getSeatLayer(); }
  // The menu's actions once its row has come to rest.
  std::vector<int> menuActions() {
    frame(0.3f);
    return shownMenuActions(*seat().getActionMenuNode());
  }
  // The seat before the own one has just discarded `tile`, and only the own seat may answer.
  void discardedToOwn(const std::vector<int>& own, int tile) {
    startWithHands(own, kRobots, [tile](pf::Table& table) { discardTo(table, uidBeforeOwn(), tile, {kSelfRobotId}); });
    finishDeal();
  }
  BottomPlayerCardsNode& ownSide() {
    return dynamic_cast<BottomPlayerCardsNode&>(*seat().getPlayerCardsNode(kBottomIndex));
  }
  int lastAction() const { return single().getSeatData()->getLastActionData()->getAction(); }
};

const std::vector<int> kTwoEasts = ids("E E 3w 4w 6w 1s 1s 5t 6t S W N F");

TEST_F(GameSeatLayerFlowTest, APausedTableShowsNoClaimMenu) {
  discardedToOwn(kTwoEasts, tileId("E"));
  seat().immediateReloadData(false);
  ASSERT_EQ(menuActions(), (std::vector<int>{MjAction::kPeng, MjAction::kPass}));
  single().setIsPause(true);
  seat().immediateReloadData(false);
  EXPECT_TRUE(menuActions().empty());
}

TEST_F(GameSeatLayerFlowTest, FourDealFinishedReportsWithinTwoSecondsCountOnce) {
  ASSERT_TRUE(single().startGame());
  root_->reloadData();
  frame(0.001f);
  ASSERT_TRUE(root_->getIsDealing());
  BusLog log({EVENT_START_GAMEAI, EVENT_SHOW_TUTORIAL_TIPS});
  const int rootReloads = root_->getImmediateReloadCount();
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    seat().playerCardsNodeDidFinishedDealAction(*seat().getPlayerCardsNode(direction));
    frame(0.4f);
  }
  EXPECT_EQ(log.count(EVENT_START_GAMEAI), 1);
  // The first turn's timer start announces the first-turn tip once.
  ASSERT_EQ(log.count(EVENT_SHOW_TUTORIAL_TIPS), 1);
  EXPECT_EQ(log.events.front().second, (pf::Table{{"typeId", 1}}));
  EXPECT_EQ(root_->getImmediateReloadCount(), rootReloads + 1);
  EXPECT_FALSE(root_->getIsDealing());
  EXPECT_TRUE(seat().getCenterNode()->getTimeLeft().has_value());
}

TEST_F(GameSeatLayerFlowTest, AnOwnTimeoutInSinglePlayShowsNoBarAndAsksNoAutoPlay) {
  startWithHands(ids("E E 3w 4w 6w 1s 1s 5t 6t S W N F Z"), kRobots);
  finishDeal();
  sendMsg(EVENT_STOP_GAMEAI);
  BusLog log({EVENT_UI_TICKOVER, EVENT_START_GAMEAI});
  seat().centerNodeDidActionTimeout(*seat().getCenterNode());
  frame(1);
  EXPECT_FALSE(seat().getHostNode()->getIsShown());
  EXPECT_EQ(log.count(EVENT_UI_TICKOVER), 0);
  // Whoever's turn timed out, stopped robots are started again.
  EXPECT_EQ(log.count(EVENT_START_GAMEAI), 1);
}

TEST_F(GameSeatLayerFlowTest, CancellingAutoPlayWaitsHalfASecondOnlyWithADrawnTile) {
  struct Case {
    const char* name;
    std::vector<int> own;
    bool delayed;
  };
  const Case cases[] = {
      {"drawn tile", ids("E E 3w 4w 6w 1s 1s 5t 6t S W N F Z"), true},
      {"no drawn tile", kTwoEasts, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startWithHands(c.own, kRobots);
    finishDeal();
    sendMsg(EVENT_STOP_GAMEAI);
    gMgr().getSeatManager()->requestHost(kSelfRobotId);
    seat().immediateReloadData(false);
    ASSERT_TRUE(seat().getHostNode()->getIsShown());
    if (c.delayed) testsupport::screenshot("table_auto_play");
    BusLog log({EVENT_PUBLISH_NOHOST});
    seat().hostNodeDidClickedCancel(*seat().getHostNode());
    frame(0.45f);
    EXPECT_EQ(log.count(EVENT_PUBLISH_NOHOST), c.delayed ? 0 : 1);
    frame(0.1f);
    EXPECT_EQ(log.count(EVENT_PUBLISH_NOHOST), 1);
  }
}

TEST_F(GameSeatLayerFlowTest, TwoChowsOpenTheMeldPanelAndBackReopensTheMenu) {
  discardedToOwn(kTwoEasts, tileId("5w"));
  seat().immediateReloadData(false);
  ASSERT_EQ(menuActions(), (std::vector<int>{MjAction::kChow, MjAction::kPass}));
  BusLog log({EVENT_PUBLISH_LAST_ACTION});
  seat().actionMenuNodeDidSelectedAction(*seat().getActionMenuNode(), MjAction::kChow);
  frame(0.05f);
  auto& panel = *seat().getPairGroupNode();
  ASSERT_TRUE(panel.getIsShown());
  EXPECT_EQ(panel.getListNode()->getChildrenCount(), 2u);
  EXPECT_TRUE(menuActions().empty());
  testsupport::screenshot("table_meld_choice");
  panel.onBackClicked();
  frame(0.05f);
  EXPECT_FALSE(panel.getIsShown());
  EXPECT_EQ(menuActions(), (std::vector<int>{MjAction::kChow, MjAction::kPass}));
  EXPECT_EQ(log.count(EVENT_PUBLISH_LAST_ACTION), 0);
}

// The own side is marked as choosing a kong from the tap on the kong button until a kong goes out
// or the choice is cancelled. Each case starts a table of its own, so that nothing of an earlier
// case's kong reaches it.
enum class KongEnd { SentAtOnce, Picked, Back };
struct KongCase {
  const char* name;
  bool ownDraw;  // the own seat has drawn; else the seat before it has discarded an East
  const char* own;
  KongEnd end;
};
void PrintTo(const KongCase& c, std::ostream* out) { *out << c.name; }

class GameSeatLayerKongTest : public GameSeatLayerFlowTest, public testing::WithParamInterface<KongCase> {};

TEST_P(GameSeatLayerKongTest, TheOwnSideChoosesAKongOnlyWhileTheKongChoiceIsOpen) {
  const KongCase& c = GetParam();
  if (c.ownDraw) {
    startWithHands(ids(c.own), kRobots, [](pf::Table& table) {
      table["lastAction"] = {{"uid", kSelfRobotId}, {"action", MjAction::kDraw}, {"cards", ids("2t")},
                             {"number", 9}, {"nextUids", {kSelfRobotId}}};
    });
    finishDeal();
  } else {
    discardedToOwn(ids(c.own), tileId("E"));
  }
  sendMsg(EVENT_STOP_GAMEAI);
  seat().immediateReloadData(false);
  const auto actions = menuActions();
  ASSERT_NE(std::find(actions.begin(), actions.end(), MjAction::kAnGang), actions.end())
      << testing::PrintToString(actions);
  BusLog log({EVENT_PUBLISH_LAST_ACTION});
  seat().actionMenuNodeDidSelectedAction(*seat().getActionMenuNode(), MjAction::kAnGang);
  frame(0.05f);
  auto& panel = *seat().getPairGroupNode();
  if (c.end == KongEnd::SentAtOnce) {
    EXPECT_FALSE(panel.getIsShown());
    EXPECT_FALSE(ownSide().getIsWillGang());
    for (int i = 0; i < 40 && log.count(EVENT_PUBLISH_LAST_ACTION) == 0; ++i) frame(0.05f);
    EXPECT_EQ(lastAction(), MjAction::kChowGang);
    return;
  }
  ASSERT_TRUE(panel.getIsShown());
  ASSERT_EQ(panel.getListNode()->getChildrenCount(), 2u);
  EXPECT_TRUE(ownSide().getIsWillGang());
  EXPECT_EQ(log.count(EVENT_PUBLISH_LAST_ACTION), 0);
  if (c.end == KongEnd::Picked) {
    const auto& cell = panel.getListNode()->getChildren().front();
    const auto button = cell->getChildByName("action");
    ASSERT_TRUE(button);
    tap(*button);
  } else {
    panel.onBackClicked();
  }
  EXPECT_FALSE(ownSide().getIsWillGang());
  EXPECT_FALSE(panel.getIsShown());
  for (int i = 0; i < 40 && log.count(EVENT_PUBLISH_LAST_ACTION) == 0; ++i) frame(0.05f);
  if (c.end == KongEnd::Picked) EXPECT_EQ(lastAction(), MjAction::kAnGang);
  else EXPECT_EQ(log.count(EVENT_PUBLISH_LAST_ACTION), 0);
}

// Two concealed fours with a drawn tile give two kongs; three Easts and a discarded East give one.
constexpr const char* kTwoFours = "E E E E S S S S 3w 4w 5w 1s 1s 2t";
INSTANTIATE_TEST_SUITE_P(Ends, GameSeatLayerKongTest,
                         testing::Values(KongCase{"OneKongOnADiscard", false, "E E E 3w 4w 6w 1s 1s 5t 6t S W N", KongEnd::SentAtOnce},
                                         KongCase{"TwoConcealedKongsOnePicked", true, kTwoFours, KongEnd::Picked},
                                         KongCase{"TwoConcealedKongsBack", true, kTwoFours, KongEnd::Back}),
                         [](const testing::TestParamInfo<KongCase>& info) { return std::string(info.param.name); });

TEST_F(GameSeatLayerFlowTest, TheReadyButtonSendsNothingAndTheNextDiscardGoesOutAsReady) {
  // Ready once the East goes: a run of characters, a pung of bamboos, a pair of dots, waiting on
  // the 5 of dots.
  startWithHands(ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1t 1t 1t 5s E"), kRobots,
                 [](pf::Table& table) {
                   table["lastAction"] = {{"uid", kSelfRobotId}, {"action", MjAction::kDraw}, {"cards", ids("E")},
                                          {"number", 9}, {"nextUids", {kSelfRobotId}}};
                 });
  finishDeal();
  sendMsg(EVENT_STOP_GAMEAI);
  seat().immediateReloadData(false);
  const auto actions = menuActions();
  ASSERT_NE(std::find(actions.begin(), actions.end(), MjAction::kTing), actions.end())
      << testing::PrintToString(actions) << single().getSeatData()->getPlayerCardsDataWithUid(kSelfRobotId)->tostring();
  BusLog log({EVENT_PUBLISH_LAST_ACTION});
  seat().actionMenuNodeDidSelectedAction(*seat().getActionMenuNode(), MjAction::kTing);
  frame(0.05f);
  EXPECT_EQ(log.count(EVENT_PUBLISH_LAST_ACTION), 0);
  EXPECT_TRUE(seat().getPairGroupNode()->getIsShown());
  ASSERT_TRUE(ownSide().getIsWillTing());
  auto* row = ownSide().getBottomHandCardsNode();
  ASSERT_NE(row->getDrawCardNode(), nullptr);
  ASSERT_TRUE(row->getDrawCardNode()->isShowTingMark());
  // The first tap lifts the tile and shows what a ready discard of it would wait on.
  const auto drawn = row->getDrawCardNode();
  tap(*drawn);
  frame(0.3f);
  EXPECT_TRUE(seat().isVisibleTingGroup());
  testsupport::screenshot("table_winning_tiles");
  tap(*drawn);
  for (int i = 0; i < 40 && log.count(EVENT_PUBLISH_LAST_ACTION) == 0; ++i) frame(0.05f);
  EXPECT_EQ(lastAction(), MjAction::kTing);
  EXPECT_EQ(single().getSeatData()->getLastActionData()->getFirstCard()->getId(), tileId("E"));
}

}  // namespace
}  // namespace mj::tabletest
